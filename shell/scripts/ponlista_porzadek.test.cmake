# The declaration lists ordered by a clicked column: a change of a filter control, and a saved
# change of a declaration, rebuild the list on the declaration (its page, it selected), not on the
# list's first row. Three declarations of November 2026 of the list's definition, numbers 2 to 4
# with the statuses 2, 0 and 1 (ids 77001 to 77003).
# "NAME|EXPORT|TAX KIND|DEFINITION|SCRIPT|LAST STEP|SELECTED ROW|STATUS OF 77003 AFTER".
foreach(wiersz IN ITEMS
    "ogolna_filtr|PONLISTA|700|1|ponlista_porzadek_filtr.txt|> set ?lFiltrMiesiac off|    > 2: [~check020.ico] DEMO-VAT/4/11/2026 |1"
    "ogolna_malejaco|PONLISTA|700|1|ponlista_porzadek_malejaco.txt|> set ?lFiltrMiesiac off|    > 2: [~check020.ico] DEMO-VAT/3/11/2026 |1"
    "jpk_malejaco|PONLISTAJPK|606|606|ponlista_porzadek_malejaco.txt|> set ?lFiltrMiesiac off|    > 2: [~check020.ico] JPK_V7M/3/11/2026 |1"
    "ogolna_karta|PONLISTA|700|1|ponlista_porzadek_karta.txt|> press ?Cli_Zapisz|    > 2: [~check020.ico] DEMO-VAT/4/11/2026 |0")
  hyk_case("${wiersz}" nazwa eksport rodzaj definicja skrypt krok wybrany stan)
  hyk_script_test(hyk_script_ponlista_porzadek_${nazwa}
    EXPORT ${eksport} ARGS 0
    SCRIPT ${skrypt}
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_ParamL1) VALUES (7691, 1, 77001, ${rodzaj}, ${definicja}, 2026, 11, 2, 2, 1, 0), (7691, 1, 77002, ${rodzaj}, ${definicja}, 2026, 11, 3, 0, 1, 0), (7691, 1, 77003, ${rodzaj}, ${definicja}, 2026, 11, 4, 1, 1, 0)"
    AFTER sql "SELECT 'stan ' || PON_GIDNumer || ' ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 77003"
    EXPECT "${krok}" "row 2 selected" "${wybrany}" "stan 77003 ${stan}"
    UNEXPECTED "[E]")
endforeach()
