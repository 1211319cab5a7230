# A PIT-4 correction pays its difference to the declaration it corrects, and goes on doing so when
# that one changes: the November PIT-4 corrected to 4600 (its correction pays the difference),
# then the corrected one changed to 4500 leaves 4500 and 100 (together the 4600 the month's last
# declaration says), and the corrected one deleted leaves the correction owing the whole 4600.
# "NAME|SCRIPT|REQUEST|LINES...".
set(hyk_korekta_platnosci "sql;SELECT 'platnosc', n.PON_Korekta, printf('%.2f', p.TRP_Kwota) FROM HYK.TraPlat p JOIN HYK.PodNag n ON n.PON_GIDTyp = p.TRP_GIDTyp AND n.PON_GIDNumer = p.TRP_GIDNumer WHERE n.PON_GIDTyp = 6272 AND n.PON_TypPodatku = 3 AND n.PON_Rok = 2026 AND n.PON_Miesiac = 11 ORDER BY n.PON_GIDNumer, p.TRP_GIDLp")
foreach(wiersz IN ITEMS "zmiana|place_korekta_podstawa_zmiana.txt|2|platnosc	0	4500.00|platnosc	1	100.00"
                        "usuniecie|place_korekta_podstawa_usun.txt|3|platnosc	1	4600.00")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(POP_FRONT wiersz nazwa skrypt zadanie)
  hyk_script_test(hyk_script_place_korekta_podstawa_${nazwa}
    EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request ${zadanie}
    SCRIPT ${skrypt}
    BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/place_korekta_pit4.txt DEKLLISTA
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Korekta = 0"
    AFTER "${hyk_korekta_platnosci}"
    EXPECT ${wiersz}
    UNEXPECTED "platnosc	1	98.00" "[E]" "hyk:")
endforeach()
# Corrections to 4000, then 4700; the first changed to 4100: the second pays 600, and the lines of
# the month add up to the 4700 of its last declaration (the sum read beside them, a receivable
# line counted against the liabilities).
hyk_script_test(hyk_script_place_korekta_podstawa_dwie_korekty
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_korekta_podstawa_4100.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/place_korekty_dwie.txt DEKLLISTA
  ID_SQL "SELECT min(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Korekta = 1"
  AFTER "${hyk_korekta_platnosci}"
        && sql "SELECT 'razem ' || printf('%.2f', total(CASE TRP_Typ WHEN 2 THEN -TRP_Kwota ELSE TRP_Kwota END)) FROM HYK.TraPlat p JOIN HYK.PodNag n ON n.PON_GIDTyp = p.TRP_GIDTyp AND n.PON_GIDNumer = p.TRP_GIDNumer WHERE n.PON_GIDTyp = 6272 AND n.PON_TypPodatku = 3 AND n.PON_Rok = 2026 AND n.PON_Miesiac = 11"
  EXPECT "platnosc	0	" "platnosc	1	" "platnosc	1	600.00" "razem 4700.00"
  UNEXPECTED "platnosc	1	700.00" "[E]" "hyk:")
