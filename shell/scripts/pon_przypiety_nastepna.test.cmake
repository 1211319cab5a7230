# A pinned window's next new declaration starts from the one just saved when the save button was
# clicked with Ctrl held, else from what the window opened with. Each case: name|the remarks of the
# two saved declarations, in their order.
foreach(przypadek IN ITEMS "klik|uwagi zapisana,-" "ctrl|uwagi zapisana,zapisana")
  hyk_case("${przypadek}" nazwa uwagi)
  hyk_script_test(hyk_script_pon_przypiety_nastepna_${nazwa}
    EXPORT PONLISTA
    SCRIPT pon_przypiety_nastepna_${nazwa}.txt
    ARGS 0
    BEFORE sql "CREATE TABLE HYK.pon_przed AS SELECT PON_GIDNumer FROM HYK.PodNag"
    AFTER sql "SELECT 'uwagi ' || group_concat(ifnull(nullif(PON_Uwagi, ''), '-'), ',') FROM (SELECT PON_Uwagi FROM HYK.PodNag WHERE PON_GIDNumer NOT IN (SELECT PON_GIDNumer FROM HYK.pon_przed) ORDER BY PON_GIDNumer)"
    EXPECT "> press ?Pinezka"
           "== Deklaracja DEMO-VAT/2/"
           "> close"
           "${uwagi}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
