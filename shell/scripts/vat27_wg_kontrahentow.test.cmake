# "Według kontrahentów" belongs to the section tabs of the grouped VAT-27 forms: ticked on
# "Dostawy" it shows the contractors behind the groups, it stays on "Usługi", and on "Podpis" it
# is hidden. A grouped declaration in "Bufor" made from the demo's accepted VAT-27 (2) filing:
# "NAME|EXPORT|PON_WERSJA".
foreach(przypadek IN ITEMS "2grp|VAT_27_2GRP|4" "1grp|VAT_27_1GRP|2")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  hyk_vat27_kopia(kopia 77006 26 2017 5 ${wersja} 0)
  hyk_script_test(hyk_script_vat27_wg_kontrahentow_${nazwa}
    EXPORT ${eksport} ARGS --podnag 77006 --request 2 26
    SCRIPT vat27_wg_kontrahentow.txt
    BEFORE sql "${kopia}"
    RC 1
    EXPECT "> set ?WgKontrahentow on" "> select ?CurrentTab 4" "> show"
           "?WgKontrahentow check \"Według kontrahentów\" [x]" "> select ?CurrentTab 5"
           "press ?WgKontrahentow: ?WgKontrahentow is hidden"
    UNEXPECTED "[8090]" "[E]")
endforeach()
