# After the computation of VAT-7 (20) and VAT-7K (14) box 57 follows the surplus the computation
# left, as after a typed amount: the predecessor (October 2026, or June 2026 for the third quarter)
# carries 99999 into box 42, the refund typed into box 57 gets its 60-day term and is saved.
foreach(przypadek IN ITEMS
        "vat7_20|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11|UPDATE HYK.PodNag SET PON_Miesiac = 10, PON_Status = 1 WHERE PON_GIDNumer = 9005|9005"
        "vat7k_14|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0|UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = 9001|9001")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 gdzie)
  list(GET przypadek 2 poprzednia)
  list(GET przypadek 3 numer)
  hyk_script_test(hyk_script_zwrot_po_obliczeniu_${nazwa}
    EXPORT VAT_7
    SCRIPT zwrot_po_obliczeniu.txt
    ARGS --podnag @ID@ --request 2
    BEFORE sql "${poprzednia}"
        && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, POE_KwotaM) VALUES (2768, 1, ${numer}, 99, 99999, 1)"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (29, 98, 147, 154) ORDER BY POE_GIDLp)"
    EXPECT "> press ?PrzeliczButton"
           "?VAT7:Liczba_29 spin = 99999.00"
           "> type ?VAT7:Liczba_98 1000"
           "?VAT7:Liczba_98 spin = 1000.00  \"57.\""
           "> press ?Cli_Zapisz"
           "29=99999.00 98=1000.00 147=1000.00 154=3.00"
    UNEXPECTED "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
