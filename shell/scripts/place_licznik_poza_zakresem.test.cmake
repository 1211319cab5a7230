# A payroll declaration whose stored change counter is out of its column's range (1e100) is
# refused at opening by name, as the other forms refuse it (it opened, and its save failed with a
# 120 that named nothing); nothing is written.
hyk_script_test(hyk_script_place_licznik_poza_zakresem
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_zapis_bez_zmian.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  BEFORE sql "UPDATE HYK.PodNag SET PON_LicznikZmian = 1e100 WHERE PON_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9)"
  AFTER sql "SELECT 'licznik ' || PON_LicznikZmian || ' historia ' || (SELECT count(*) FROM HYK.HistoriaOperacji WHERE HOP_ObiNumer = @ID@ AND HOP_Kod = 12) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  RC 1
  EXPECT "! [2861] Deklaracja o numerze "
         "wartość 1.0e+100 (PON_LicznikZmian) nie mieści się w typie kolumny"
         "Deklaracja nie zostanie otwarta."
         "no window is open to take it"
         "licznik 1.0e+100 historia 0"
  UNEXPECTED "[120]" "== Deklaracja PIT-4")
