# A new VAT-7 (7) moved to a period that already has its declaration edits that one; the period
# stays the user's to choose until a computation fixes it, so a second period typed moves the
# window on: May gets a header of its own, and what is typed and saved there is May's. March
# (the sample's) keeps its boxes, and April, where the window opened, keeps no row.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_7_okres_po_znalezionej.txt
                 "type ?VAT7:Tekst_4 3\ntype ?VAT7:Tekst_4 5\ntype ?VAT7:Liczba_58 777\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_script_vat7_7_okres_po_znalezionej
  EXPORT VAT_7_7
  ARGS --request 1 2004 4
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_7_okres_po_znalezionej.txt
  AFTER sql "SELECT 'okresy ' || group_concat(P.PON_Rok || '.' || P.PON_Miesiac || ' pole 19 ' || CAST(E.POE_KwotaL AS INTEGER), ', ') FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDLp = 58 WHERE P.PON_GIDTyp = 2768 AND P.PON_Wersja = 8 ORDER BY P.PON_Rok, P.PON_Miesiac"
  EXPECT "> type ?VAT7:Tekst_4 5" "?VAT7:Tekst_4 spin = 05  \"4. Miesiąc\"" "> press ?Cli_Zapisz" "result: 0"
         "okresy 2004.3 pole 19 900, 2004.5 pole 19 777"
  UNEXPECTED "[E]" "hyk:" "is disabled")
