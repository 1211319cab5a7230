# The list's popup offers the arrows for the row the right button selected, not for the row
# selected before: in the VAT-7 family's pane (VAT-7 (12)) and the summary forms' (VAT-UE (3B),
# VAT-UEK (3B), VAT-27 (1)). Row 1 is selected at the start; "Do góry" on row 2 moves B up, and the
# popup of row 3 shows "Na dół" disabled.
# "NAME|EXPORT|ARGUMENTS|PON_GIDTYP|PON_GIDNUMER|ATTACHMENTS TAB".
foreach(przypadek IN ITEMS "7_12|VAT_7_12|2012 12|2768|9072|9" "ue3b|VAT_UE_3B|17|7686|9106|7"
        "uek3b|VAT_UEK_3B|18|7689|9108|7" "vat27_1|VAT_27_1|24|7697|9119|6")
  hyk_case("${przypadek}" nazwa eksport argumenty typ id zakladka)
  hyk_skrypt_zalacznikow(skrypt zalaczniki_strzalki_menu ${nazwa} ${zakladka})
  separate_arguments(argumenty)
  hyk_script_test(hyk_script_zalaczniki_strzalki_menu_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${argumenty}
    SCRIPT ${skrypt}
    BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'A', 3, 'pdf', 3, '', 0, 0, 1, 'a'), (902, 'B', 3, 'pdf', 3, '', 0, 0, 1, 'b'), (903, 'C', 3, 'pdf', 3, '', 0, 0, 1, 'c')"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, ${typ}, ${id}, 0, 0, 1, 0, 0), (902, ${typ}, ${id}, 0, 0, 2, 0, 0), (903, ${typ}, ${id}, 0, 0, 3, 0, 0)"
    AFTER sql "SELECT 'kolejnosc ' || group_concat(n, ', ') FROM (SELECT O.DAO_Pozycja || ' ' || B.DAB_Nazwa AS n FROM HYK.DaneObiekty O JOIN HYK.DaneBinarne B ON B.DAB_ID = O.DAO_DABId WHERE O.DAO_ObiNumer = ${id} ORDER BY O.DAO_Pozycja)"
    EXPECT "> click ?ImageBrowseQueue 2 1 right"
           "> menu 5"
           "1: [~import16.ico] B"
           "> click ?ImageBrowseQueue 3 1 right"
           "6 Na dół \"Na dół             \" (disabled)"
           "kolejnosc 1 B, 2 A, 3 C"
    UNEXPECTED "[E]" "hyk:" "that item is disabled")
endforeach()
