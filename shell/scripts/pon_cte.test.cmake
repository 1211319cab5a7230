# A definition's count(*) over a recursive common table expression computes.
hyk_script_test(hyk_script_pon_cte
  EXPORT PONLISTA
  SCRIPT pon_cte.txt
  ARGS 0
  BEFORE sql "UPDATE HYK.DefPodElem SET DPE_Wyrazenie = 'WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5) SELECT count(*) AS ILE, 0 AS NETTO, 0 AS VAT FROM c' WHERE DPE_DPNID = 1 AND DPE_ID = 1"
  AFTER sql "SELECT 'dokumenty' AS pole, POE_KwotaL FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_DPNID = 1 AND POE_GIDLp = 8"
  EXPECT "> press ?PrzeliczButton"
         "?p8 spin = 5"
         "> press ?Cli_Zapisz"
         "dokumenty	5"
  UNEXPECTED "niedozwolone"
             "[2861]")
