# "Pobierz UPO" of the JPK list for a file that was never sent through the JPK gateway (no row 801
# with its reference number): the host's plain message box says so and the receipt service is not
# asked (nothing is stored).
hyk_script_test(hyk_script_ponlistajpk_brak_refid
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT ponlistajpk_brak_refid.txt
  BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDLp BETWEEN 801 AND 834 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606)"
  AFTER sql "SELECT 'wiersze ' || count(*) FROM HYK.PodElem WHERE POE_GIDLp BETWEEN 801 AND 834 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606)"
  EXPECT "> press ?ButtonGetUPO"
         "! [0] Błąd pobierania RefID z PodElem"
         "wiersze 0"
  UNEXPECTED "[2861]" "[E]" "hyk:")
