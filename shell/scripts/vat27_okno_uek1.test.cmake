# VAT-UEK (1) shows the period's count stored in item 6 as "Ilość deklaracji", and the triangular
# flag of a pair as a check box, ticked or empty.
hyk_script_test(hyk_script_vat27_okno_uek1
  EXPORT VAT_UEK
  SCRIPT vat27_okno_uek1.txt
  ARGS --podnag @ID@ --request 2
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaM = CASE POE_GIDLp WHEN 6 THEN 3 ELSE 1 END WHERE POE_GIDLp IN (6, 1004) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 1)"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 1"
  EXPECT "== Informacja VAT-UEK (1) [VAT_UEK] =="
         "> select ?CurrentTab 2"
         "?IloscK spin = 3 (read-only)"
         "> select ?CurrentTab 3"
         "Było | DE | 814562397 | 15000.00 | [~check020.ico]"
         "Jest | DE | 814562397 | 17500.00 | [~check020.ico]"
         "Jest | IE | 3456789KH | 4300.00 | [~check120.ico]"
         "?nDostawyTroj spin = 4300.00"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
