# The number text of the declaration lists: mode 1 (the statistical reports, and the JPK file list
# called with 1) numbers every row as a statistical report, symbol/number/year; mode 0 with the
# month. November 2026: the demo's JPK_V7M, a DEMO-VAT declaration and a statistical report of a
# definition of the rows' own. "NAME|EXPORT|MODE|ROW".
set(hyk_gus_definicja "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_PoczatekOkresu, DPN_KoniecOkresu) VALUES (702, 'GUS-Z05', 1, 501, 3, 3)")
foreach(wiersz IN ITEMS "jpk_0|PONLISTAJPK|0|JPK_V7M/1/11/2026 | " "jpk_1|PONLISTAJPK|1|JPK_V7M/1/2026 | "
                        "ogolna|PONLISTA|0|DEMO-VAT/1/11/2026 | " "gus|PONLISTAGUS||GUS-Z05/1/2026 | ")
  hyk_case("${wiersz}" nazwa eksport tryb numer)
  hyk_script_test(hyk_script_ponlista_numer_${nazwa}
    EXPORT ${eksport} ARGS ${tryb}
    SCRIPT ponlista_numer.txt
    BEFORE sql "${hyk_gus_definicja}"
        && sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja) VALUES (7691, 1, 77001, 700, 1, 2026, 11, 1, 0, 1), (7691, 1, 77002, 501, 702, 2026, 11, 1, 0, 1)"
    EXPECT "> type ?lMiesiac 11" "${numer}"
    UNEXPECTED "[E]")
endforeach()
