# A database made by `init` has the registers a company starts with: the sample file imported into
# it, its purchase and its sale are listed in the register window for their month (without the
# register definitions the window lists none). The same for a company's database made before the
# company's seed held the definitions (none of GID type 576; the older seed's database is this one
# with them removed): opening it adds them, and they are stored. The register of the AFW documents
# (the configuration's RejestrAFW) is among them, and a database made before it was (the others
# kept) gets it at its opening; a company that named another register for them gets that one.
# Each case: name | what is done to the new database before the import | the registers then.
foreach(przypadek IN ITEMS
    "nowej_firmy||AFW SAD SPRZ WEWN ZAKUP"
    "starszej_bazy|DELETE FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576|AFW SAD SPRZ WEWN ZAKUP"
    "bazy_bez_afw|DELETE FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576 AND NAZ_Nazwa = 'AFW'|AFW SAD SPRZ WEWN ZAKUP"
    "innego_rejestru_afw|UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = 'WEWAF' WHERE USU_Nazwa = 'RejestrAFW'|AFW SAD SPRZ WEWAF WEWN ZAKUP")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 zmiana)
  list(GET przypadek 2 rejestry)
  set(przed)
  if(zmiana)
    set(przed sql "${zmiana}" &&)
  endif()
  hyk_script_test(hyk_script_rejestr_${nazwa}
    EXPORT LISTAREJESTRVAT
    SCRIPT rejestr_nowej_firmy.txt
    NEWDB init
    ARGS 0 0 0
    BEFORE ${przed} --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_rejestru.txt" LISTAREJESTRVAT 0 0 0
    AFTER sql "SELECT 'rejestry ' || group_concat(NAZ_Nazwa, ' ') FROM (SELECT NAZ_Nazwa FROM HYK.Nazwy WHERE NAZ_GIDTyp = 576 AND substr(NAZ_Nazwa1, 11, 1) = '0' ORDER BY NAZ_Nazwa)"
    EXPECT "> type ?VATMiesiac 10"
           "?BrowseQueue list 1 rows"
           "> 1: [~check020.ico] 0 | 1 | ZAKUP | 05.10.2026"
           "FV 101/10/2026"
           "[<-S->]   Wszystkie rejestry sprzedaży"
           "?BrowseQueue list 1 rows"
           "> 1: [~check020.ico] 0 | 1 | SPRZ | 07.10.2026"
           "15/FS/IMP"
           "rejestry ${rejestry}\n"
    UNEXPECTED "[8090]")
endforeach()
