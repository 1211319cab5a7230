# A payroll declaration opened for view writes nothing from its payments and accounting tabs:
# adding or deleting a settlement is disabled (the implicit save before a settlement would have
# written the header), and so are posting, the scheme, the journal and a new pre-posting; the
# change counter stays and no settlement or pre-posting is stored.
hyk_script_test(hyk_script_place_podglad_rozliczenia
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 6
  SCRIPT place_podglad_rozliczenia.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  AFTER sql "SELECT 'licznik ' || PON_LicznikZmian || ' rozliczenia ' || (SELECT count(*) FROM HYK.Rozrachunki WHERE ROZ_TrpTyp = PON_GIDTyp AND ROZ_TrpNumer = PON_GIDNumer) || ' predekrety ' || (SELECT count(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = PON_GIDTyp AND PDT_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_GIDNumer = @ID@"
  EXPECT "?PopupButton button \"Dodaj\" (disabled)"
         "?Platnosc:Delete button \"Usuń\" (disabled)"
         "?sSchemat droplist = <nieokreślony> (<nieokreślony> | PIT-4 i PIT-8A) (disabled)"
         "?PON:Dziennik droplist =  (VAT | KSG | BNK) (disabled)"
         "?Ksieguj:Button button \"Księguj\" (disabled)"
         "?Insert button \"Nowy\" (disabled)"
         "licznik 0 rozliczenia 0 predekrety 0"
  UNEXPECTED "? pick")
