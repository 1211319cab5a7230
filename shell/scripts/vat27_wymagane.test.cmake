# A VAT-27 (2) declaration in "Bufor", plain (the demo's correction) or grouped (a copy of the
# demo's accepted filing made a grouped one in "Bufor"), addressed to no office: its acceptance
# is refused without a message, the status list shows "Bufor" again, the office field has the
# focus, and nothing is stored (status 0, still no office): "NAME|EXPORT|ID".
foreach(przypadek IN ITEMS "zwykla|VAT_27_2|9018" "grupowana|VAT_27_2GRP|77004")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 id)
  hyk_vat27_kopia(kopia 77004 PON_TypPodatku 2026 8 4 0)
  hyk_script_test(hyk_script_vat27_wymagane_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 26
    SCRIPT vat27_wymagane.txt
    BEFORE sql "${kopia}" && sql "UPDATE HYK.PodNag SET PON_USTyp = 0, PON_USFirma = 0, PON_USNumer = 0, PON_USLp = 0 WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?sStatus Zaakceptowana" "focus: ?sUrzad" "> show" "?sStatus droplist = Bufor" "> close"
           "status 0 urzad 0"
    UNEXPECTED "[8090]" "[E]" "[2861]" "[2862]" "hyk:"
    AFTER sql "SELECT 'status ' || PON_Status || ' urzad ' || PON_USNumer FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
endforeach()
