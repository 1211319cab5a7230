# A database made by `init` has the registers a company starts with: the sample file imported into
# it, its purchase and its sale are listed in the register window for their month (without the
# register definitions the window lists none).
hyk_script_test(hyk_script_rejestr_nowej_firmy
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestr_nowej_firmy.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  ARGS 0 0 0
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_rejestru.txt" LISTAREJESTRVAT 0 0 0
  AFTER sql "SELECT 'rejestry ' || group_concat(NAZ_Nazwa, ' ') FROM (SELECT NAZ_Nazwa FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576 AND substr(NAZ_Nazwa1, 11, 1) = '0' ORDER BY NAZ_Nazwa)"
  EXPECT "> type ?VATMiesiac 10"
         "?BrowseQueue list 1 rows"
         "> 1: [~check020.ico] 0 | 1 | ZAKUP | 05.10.2026"
         "FV 101/10/2026"
         "[<-S->]   Wszystkie rejestry sprzedaży"
         "?BrowseQueue list 1 rows"
         "> 1: [~check020.ico] 0 | 1 | SPRZ | 07.10.2026"
         "15/FS/IMP"
         "rejestry SAD SPRZ WEWN ZAKUP"
  UNEXPECTED "[8090]")
