# "Według kontrahentów" belongs to the section tabs of the grouped VAT-27 forms: ticked on
# "Dostawy" it shows the contractors behind the groups, it stays on "Usługi", and on "Podpis" it
# is hidden. A grouped declaration in "Bufor" made from the demo's accepted VAT-27 (2) filing:
# "NAME|EXPORT|PON_WERSJA".
foreach(przypadek IN ITEMS "2grp|VAT_27_2GRP|4" "1grp|VAT_27_1GRP|2")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  hyk_script_test(hyk_script_vat27_wg_kontrahentow_${nazwa}
    EXPORT ${eksport} ARGS --podnag 77006 --request 2 26
    SCRIPT vat27_wg_kontrahentow.txt
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77006, 26, 2017, 5, 5, ${wersja}, 1, 0, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = 3 AND PON_Status = 1"
    RC 1
    EXPECT "> set ?WgKontrahentow on" "> select ?CurrentTab 4" "> show"
           "?WgKontrahentow check \"Według kontrahentów\" [x]" "> select ?CurrentTab 5"
           "press ?WgKontrahentow: ?WgKontrahentow is hidden"
    UNEXPECTED "[8090]" "[E]")
endforeach()
