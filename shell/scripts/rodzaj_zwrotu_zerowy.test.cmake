# The refund-term check box of VAT-7 (20), VAT-7K (14), VAT-7K (13) and VAT-7 (18) follows the refund kind that
# the recalculation clears with box 57: cleared with it, it is ticked again for a new refund, which
# is saved with its 60-day term.
foreach(przypadek IN ITEMS
        "vat7_20|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11"
        "vat7k_14|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0"
        "vat7k_13|PON_GIDTyp = 7696 AND PON_Wersja = 13 AND PON_Status = 0"
        "vat7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 gdzie)
  hyk_script_test(hyk_script_rodzaj_zwrotu_zerowy_${nazwa}
    EXPORT VAT_7
    SCRIPT rodzaj_zwrotu_zerowy.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (98, 147, 154) ORDER BY POE_GIDLp)"
    EXPECT "> type ?VAT7:Liczba_98 0"
           "?ChkVAT7Liczba154 check \"Termin zwrotu\" [ ] (disabled)"
           "> type ?VAT7:Liczba_98 500"
           "> set ?ChkVAT7Liczba154 on"
           "?ChkVAT7Liczba154 check \"Termin zwrotu\" [x]"
           "> press ?Cli_Zapisz"
           "98=500.00 147=500.00 154=3.00"
    UNEXPECTED "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
