# A refund split by its kind ("Termin zwrotu" ticked: box 57 into the 60-day part) whose box 57 a
# later recalculation cuts (box 56 fallen below it) takes the chosen part down with it: the part was
# stored above the refund it splits (60 days 50000.00 beside a refund of 30000.00) once box 56 had
# been 0 in the window, and the acceptance then refused with the focus on the part's closed entry.
# Every form whose refund the kind splits: VAT-7 (20), (19) (the VAT-7 (20) row as version 20),
# (18) and VAT-7K (14), (13), (12); the stored refund, kind and 60-day part read back.
# Each case: the demo's declaration, the stored version its form reads (the row's own, or 20 for
# VAT-7 (19)), the form, and box 57 after the cut.
foreach(przypadek IN ITEMS "7_20|9003|21|VAT-7 (20)|VAT_7_20|30000.00" "7_19|9003|20|VAT-7 (19)|VAT_7_19|30000.00"
                           "7_18|9049|19|VAT-7 (18)|VAT_7_18|43570.00" "7k14|9011|14|VAT-7K (14)|VAT_7K_14|27221.00"
                           "7k13|9062|13|VAT-7K (13)|VAT_7K_13|26649.00" "7k12|9060|12|VAT-7K (12)|VAT_7K_12|35040.00")
  hyk_case("${przypadek}" nazwa id wersja tytul procedura zwrot)
  hyk_script_test(hyk_script_zwrot_czesc_po_obcieciu_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT zwrot_czesc_po_obcieciu.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE PON_GIDNumer = ${id}"
    AFTER sql "SELECT 'zwrot ' || printf('%.2f', SUM(CASE WHEN POE_GIDLp = 98 THEN POE_KwotaL END)) || ' rodzaj ' || printf('%.0f', SUM(CASE WHEN POE_GIDLp = 154 THEN POE_KwotaL END)) || ' 60 dni ' || printf('%.2f', SUM(CASE WHEN POE_GIDLp = 147 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDNumer = ${id}"
    EXPECT "== Deklaracja ${tytul} [${procedura}] =="
           "> set ?ChkVAT7Liczba154 on"
           "?VAT7:Liczba_147 spin = 50000.00 (disabled)"
           "> type ?VAT7:Liczba_116 70000"
           "?VAT7:Liczba_98 spin = ${zwrot}"
           "?VAT7:Liczba_147 spin = ${zwrot} (disabled)"
           "> press ?Cli_Zapisz"
           "zwrot ${zwrot} rodzaj 3 60 dni ${zwrot}"
    UNEXPECTED "[E]"
               "script stops")
endforeach()
