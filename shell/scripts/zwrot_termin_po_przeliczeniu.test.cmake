# When a recalculation drops the refund (box 57 to 0), the refund kind goes with it and the
# "Termin zwrotu" check box is cleared at once: it showed the 60-day term ticked beside a refund of 0
# until some later availability pass. Every form whose refund is split by the refund kind and whose
# box 42 feeds the surplus: VAT-7K (13), VAT-7K (14), VAT-7 (20) and VAT-7 (19) (on the VAT-7 (20)
# row). The stored refund and kind read back 0.
foreach(przypadek IN ITEMS "7k13|9062||VAT-7K (13)|VAT_7K_13" "7k14|9011||VAT-7K (14)|VAT_7K_14"
                           "7_20|9003||VAT-7 (20)|VAT_7_20" "7_19|9003|20|VAT-7 (19)|VAT_7_19")
  hyk_case("${przypadek}" nazwa id wersja tytul procedura)
  if(wersja)
    set(przed BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE PON_GIDNumer = ${id}")
  else()
    set(przed)
  endif()
  hyk_script_test(hyk_script_zwrot_termin_po_przeliczeniu_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT zwrot_termin_po_przeliczeniu.txt
    ${przed}
    AFTER sql "SELECT 'zwrot ' || printf('%.2f', COALESCE(SUM(CASE WHEN POE_GIDLp = 98 THEN POE_KwotaL END), 0)) || ' rodzaj ' || printf('%.0f', COALESCE(SUM(CASE WHEN POE_GIDLp = 154 THEN POE_KwotaL END), 0)) || ' 60 dni ' || printf('%.2f', COALESCE(SUM(CASE WHEN POE_GIDLp = 147 THEN POE_KwotaL END), 0)) FROM HYK.PodElem WHERE POE_GIDNumer = ${id}"
    EXPECT "== Deklaracja ${tytul} [${procedura}] =="
           "> set ?ChkVAT7Liczba154 on"
           "?ChkVAT7Liczba154 check \"Termin zwrotu\" [x]"
           "> type ?VAT7:Liczba_29 0"
           "?VAT7:Liczba_98 spin = 0.00 (disabled)"
           "?ChkVAT7Liczba154 check \"Termin zwrotu\" [ ]"
           "> show"
           "?ChkVAT7Liczba154 check \"Termin zwrotu\" [ ]"
           "> press ?Cli_Zapisz"
           "zwrot 0.00 rodzaj 0 60 dni 0.00"
    UNEXPECTED "[E]"
               "[102]"
               "script stops")
endforeach()
