# A right click on an attachment row gives its popup the arrows of that row, not of the row
# selected before: on the last row "Do góry" is offered and "Na dół" is not, on the first the
# reverse. The pane is shared by the VAT-7 family and the summary forms.
# "NAME|EXPORT|ARGUMENTS|PON_GIDTYP|PON_GIDNUMER|COMMAND THAT SHOWS THE TAB".
foreach(przypadek IN ITEMS
        "7_12|VAT_7_12|2012 12|2768|9072|select ?CurrentTab 9"
        "ue5|VAT_UE_5|17|7686|9022|press ?TabZalaczniki")
  hyk_case("${przypadek}" nazwa eksport argumenty typ id zakladka)
  hyk_write_script(${CMAKE_BINARY_DIR}/zalacznik_prawy_klik_strzalki_${nazwa}.txt
                   "# The attachments tab with three files, the first selected: the last row's popup opened with\n# the right button, then the first row's.\n${zakladka}\nclick ?ImageBrowseQueue 3 1 right\ncancel\nclick ?ImageBrowseQueue 1 1 right\ncancel\nclose\n")
  separate_arguments(argumenty)
  hyk_script_test(hyk_script_zalacznik_prawy_klik_strzalki_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_BINARY_DIR}/zalacznik_prawy_klik_strzalki_${nazwa}.txt
    ARGS --podnag ${id} --request 2 ${argumenty}
    BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'a.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'a'), (902, 'b.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'def', 'b'), (903, 'c.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'ghi', 'c')"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, ${typ}, ${id}, 0, 0, 1, 1, 0), (902, ${typ}, ${id}, 0, 0, 2, 0, 0), (903, ${typ}, ${id}, 0, 0, 3, 0, 0)"
    EXPECT "> click ?ImageBrowseQueue 3 1 right"
           "popup:"
           "5 Do góry \"Do góry            \"\n"
           "6 Na dół \"Na dół             \" (disabled)"
           "> click ?ImageBrowseQueue 1 1 right"
           "popup:"
           "5 Do góry \"Do góry            \" (disabled)"
           "6 Na dół \"Na dół             \"\n"
    UNEXPECTED "[E]" "hyk:")
endforeach()
