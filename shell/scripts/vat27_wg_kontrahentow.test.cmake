# "Według kontrahentów" belongs to the tabs of the two position lists of the grouped VAT-27 forms:
# on "Usługi" it is there and shows the services' detail list, on "Dane" it is hidden. A new
# declaration of each grouped form, dropped unsaved, so that no header of the kind remains: "EXPORT".
foreach(eksport IN ITEMS VAT_27_2GRP VAT_27_1GRP)
  hyk_script_test(hyk_script_vat27_wg_kontrahentow_${eksport}
    EXPORT ${eksport} ARGS --request 1 26
    SCRIPT vat27_wg_kontrahentow.txt
    RC 1
    EXPECT "> press ?WgKontrahentow" "?BrowseQueue:UslugiRODet list" "?WgKontrahentow check \"Według kontrahentów\" [x]"
           "> select ?CurrentTab 2" "  ?WgKontrahentow is hidden" "naglowki 4"
    UNEXPECTED "[8090]" "[E]"
    AFTER sql "SELECT 'naglowki ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697")
endforeach()
