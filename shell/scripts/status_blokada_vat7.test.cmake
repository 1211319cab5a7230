# A status chosen in the VAT-7 family's list while the user has locked saving is not stored: the lock
# writes nothing, also the save a status change makes at once, so the list shows the status in
# force again, the save button stays closed and no payment line is made; unlocked, the same choice
# is stored at once with its payment lines. The sample's declarations in "Bufor" of VAT-7K (6),
# VAT-7 (13) and VAT-7D (8): "NAME|ID|PAYMENT LINES".
foreach(przypadek IN ITEMS "7k6|9073|0" "7_13|9074|1" "7d8|9015|1")
  hyk_case("${przypadek}" nazwa id platnosci)
  hyk_script_test(hyk_script_status_blokada_vat7_${nazwa}
    EXPORT VAT_7 ARGS --podnag ${id} --request 2
    SCRIPT status_blokada_vat7.txt
    EXPECT "> set ?ReadOnlyMode on" "> select ?sStatus Zaakceptowana" "> show"
           "?sStatus droplist = Bufor (" "?Cli_Zapisz button \"Zapisz zmiany\" (disabled)"
           "> set ?ReadOnlyMode off" "> select ?sStatus Zaakceptowana" "> show" "?sStatus droplist = Zaakceptowana ("
           "> press ?Cli_Zapisz" "status 1 platnosci ${platnosci}"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT 'status ' || P.PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}")
endforeach()
