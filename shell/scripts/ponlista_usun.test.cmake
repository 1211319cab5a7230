# "Usuń" of the declaration lists opened to pick: the JPK file list never deletes while it picks
# one file or several (requests 4 and 103), the general list only while it picks one (4). A row of
# status 0 (Bufor) of December 2026 of the list's definition.
# "NAME|EXPORT|TAX KIND|DEFINITION|REQUEST|STATE (empty: enabled)".
foreach(wiersz IN ITEMS "jpk_0|PONLISTAJPK|606|606|0|" "jpk_4|PONLISTAJPK|606|606|4| (disabled)"
                        "jpk_103|PONLISTAJPK|606|606|103| (disabled)" "ogolna_0|PONLISTA|700|1|0|"
                        "ogolna_4|PONLISTA|700|1|4| (disabled)" "ogolna_103|PONLISTA|700|1|103|")
  hyk_case("${wiersz}" nazwa eksport rodzaj definicja zadanie stan)
  hyk_script_test(hyk_script_ponlista_usun_${nazwa}
    EXPORT ${eksport} ARGS 0 --request ${zadanie}
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_ParamL1) VALUES (7691, 1, 77001, ${rodzaj}, ${definicja}, 2026, 12, 2, 0, 1, 0)"
    EXPECT "/2/12/2026 | " "?Delete button \"Usuń\"${stan}\n"
    UNEXPECTED "[E]")
endforeach()
