# VAT-7 (7): a surplus that a typed box makes (box 37, the input tax of simplified bills) and the
# refund request of box 66 open box 64, closed at opening for want of a surplus: the refund typed
# there is cut to the surplus of box 63 and saved, nothing is carried to box 65.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_7_zwrot_wniosek.txt
                 "type ?VAT7:Liczba_117 10000\nselect ?Sheet1 2\npress ?Option2:Radio1\ntype ?VAT7:Liczba_98 999999\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_script_vat7_7_zwrot_wniosek
  EXPORT VAT_7_7
  ARGS --request 1 2004 4
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_7_zwrot_wniosek.txt
  AFTER sql "SELECT 'pola ' || group_concat(E.POE_GIDLp || '=' || CAST(E.POE_KwotaL AS INTEGER) || E.POE_Opis, ' ') FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDNumer = E.POE_GIDNumer AND P.PON_GIDTyp = E.POE_GIDTyp WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2004 AND P.PON_Miesiac = 4 AND E.POE_GIDLp IN (97, 98, 99, 121) ORDER BY E.POE_Pozycja"
  EXPECT "> press ?Cli_Zapisz" "result: 0" "pola 97=7622 98=7622 99=0 121=01"
  UNEXPECTED "[E]" "hyk:" "is disabled")
