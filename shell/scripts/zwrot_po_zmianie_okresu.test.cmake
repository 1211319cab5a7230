# After a period change of a new declaration box 57 follows the surplus the new period's
# recalculation found, as after a typed amount: November 2026 carries 99999 forward, so December
# opens the refund, which is saved with its 60-day term.
hyk_script_test(hyk_script_zwrot_po_zmianie_okresu
  EXPORT VAT7LISTA
  SCRIPT zwrot_po_zmianie_okresu.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 99999 WHERE POE_GIDLp = 99 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Status = 0)"
  AFTER sql "SELECT group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = (SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 12) AND POE_GIDLp IN (29, 98, 147, 154) ORDER BY POE_GIDLp)"
  EXPECT "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> type ?PON:Miesiac 12"
         "?VAT7:Liczba_29 spin = 99999.00 (disabled)"
         "> type ?VAT7:Liczba_98 1000"
         "?VAT7:Liczba_98 spin = 1000.00  \"57.\""
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "29=99999.00 98=1000.00 147=1000.00 154=3.00"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
