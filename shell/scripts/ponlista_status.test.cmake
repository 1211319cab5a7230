# The status column of the declaration lists: the JPK file list shows 4 as "Usunięta" (a file
# withdrawn after its export), the general list knows three statuses; on both any other value reads
# "Bufor". Two rows of the month the list opens on (the JPK list's November 2026, the month being
# filed; the general list's December) of the list's definition, status 5 (number 2) and 4 (number 3).
# "NAME|EXPORT|TAX KIND|DEFINITION|SYMBOL|TEXT OF 4|MONTH".
foreach(wiersz IN ITEMS "jpk|PONLISTAJPK|606|606|JPK_V7M|Usunięta|11" "ogolna|PONLISTA|700|1|DEMO-VAT|Bufor|12")
  hyk_case("${wiersz}" nazwa eksport rodzaj definicja symbol tekst mc)
  hyk_script_test(hyk_script_ponlista_status_${nazwa}
    EXPORT ${eksport} ARGS 0
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_ParamL1) VALUES (7691, 1, 77001, ${rodzaj}, ${definicja}, 2026, ${mc}, 2, 5, 1, 0), (7691, 1, 77002, ${rodzaj}, ${definicja}, 2026, ${mc}, 3, 4, 1, 0)"
    EXPECT "${symbol}/2/${mc}/2026 | " "| Bufor | 1\n" "${symbol}/3/${mc}/2026 | " "| ${tekst} | 1\n"
    UNEXPECTED "[E]")
endforeach()
