# The month spin of the declaration lists follows the end-of-period code of the definition the
# kind's (or symbol's) row was made from, the first main one: a quarterly attachment of JPK_V7M and
# a quarterly second version of DEMO-VAT leave the month spin at December (the quarter would be 4).
# The JPK list opens on the month being filed (November on 31 December 2026), the general list on
# today's. "NAME|EXPORT|DEFINITION ROW|MONTH".
foreach(wiersz IN ITEMS "jpk|PONLISTAJPK|700, 'JPK_V7M_ZAL', 1, 606, 'JPK_V7M', 1, 4, 4|11"
                        "ogolna|PONLISTA|701, 'DEMO-VAT', 2, 700, '', 0, 4, 4|12")
  hyk_case("${wiersz}" nazwa eksport definicja miesiac)
  hyk_script_test(hyk_script_ponlista_okres_${nazwa}
    EXPORT ${eksport} ARGS 0
    BEFORE sql "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_Nadrzedna, DPN_Zalacznik, DPN_PoczatekOkresu, DPN_KoniecOkresu) VALUES (${definicja})"
    EXPECT "?lMiesiac spin = ${miesiac}\n"
    UNEXPECTED "?lMiesiac spin = 4\n" "[E]")
endforeach()
