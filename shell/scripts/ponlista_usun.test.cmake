# "Usuń" of the declaration lists opened to pick: the JPK file list never deletes while it picks
# one file or several (requests 4 and 103), the general list only while it picks one (4). A row of
# status 0 (Bufor) of the list's definition, of the month the list opens on (the JPK list's
# November 2026, the month being filed, the sample's accepted file moved out of it; the general
# list's December).
# "NAME|EXPORT|TAX KIND|DEFINITION|REQUEST|STATE (empty: enabled)|MONTH".
foreach(wiersz IN ITEMS "jpk_0|PONLISTAJPK|606|606|0||11" "jpk_4|PONLISTAJPK|606|606|4| (disabled)|11"
                        "jpk_103|PONLISTAJPK|606|606|103| (disabled)|11" "ogolna_0|PONLISTA|700|1|0||12"
                        "ogolna_4|PONLISTA|700|1|4| (disabled)|12" "ogolna_103|PONLISTA|700|1|103||12")
  hyk_case("${wiersz}" nazwa eksport rodzaj definicja zadanie stan mc)
  hyk_script_test(hyk_script_ponlista_usun_${nazwa}
    EXPORT ${eksport} ARGS 0 --request ${zadanie}
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_ParamL1) VALUES (7691, 1, 77001, ${rodzaj}, ${definicja}, 2026, ${mc}, 2, 0, 1, 0)"
        && sql "UPDATE HYK.PodNag SET PON_Miesiac = 10 WHERE PON_GIDNumer = 9030"
    EXPECT "/2/${mc}/2026 | " "?Delete button \"Usuń\"${stan}\n"
    UNEXPECTED "[E]")
endforeach()
