# A new VAT-7 (7) saved with the pin set keeps the window with the next new declaration primed;
# cancelled untouched, that one goes without a question and leaves only the saved declaration of
# the period beside the demo's.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_7_przypieta.txt
                 "set ?Pinezka on\npress ?PrzeliczButton\npress ?Cli_Zapisz\npress ?Cli_Anuluj\n")
hyk_script_test(hyk_script_vat7_7_przypieta
  EXPORT VAT_7_7
  ARGS --request 1 2004 4
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_7_przypieta.txt
  EXPECT "> press ?Cli_Anuluj" "2004.3 items 68, 2004.4 items 68"
  AFTER sql "SELECT group_concat(okres || ' items ' || pozycje, ', ') FROM (SELECT P.PON_Rok || '.' || P.PON_Miesiac AS okres, (SELECT COUNT(*) FROM HYK.PodElem E WHERE E.POE_GIDNumer = P.PON_GIDNumer) AS pozycje FROM HYK.PodNag P WHERE P.PON_GIDTyp = 2768 AND P.PON_Wersja = 8 ORDER BY P.PON_GIDNumer)"
  UNEXPECTED "[1213]" "[E]")
