# The attachment pane of the summary forms on the shared frame (VAT-UE (3), VAT-UEK (3), the
# monthly VAT-UE (3B) and VAT-UEK (3B) of 2017, VAT-UE (1), VAT-UEK (1), VAT-27 (1)), each with the script below on its attachments tab: the up arrow swaps
# the stored order of two of the declaration's own files only (another declaration's links keep
# theirs) and is closed on the first row; a system file takes no import; a file without content
# can be neither written out nor opened; the down arrow is closed on the last row.
# "NAME|EXPORT|KIND|PON_GIDTYP|PON_GIDNUMER|OTHER DECLARATION|ATTACHMENTS TAB"; the forms of version 1
# take no kind.
set(hyk_zalaczniki_pliki "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc'), (902, 'aneks.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'xyz'), (903, 'systemowy.pdf', 3, 'pdf', 3, '', 1, 0, 1, 'sys'), (904, 'pusty.pdf', 3, 'pdf', 0, '', 0, 0, 1, '')")
foreach(przypadek IN ITEMS "ue3|VAT_UE_3|11|7686|9109|9110|7" "uek3|VAT_UEK_3|14|7689|9111|9117|7"
        "ue3b|VAT_UE_3B|17|7686|9106|9107|7" "uek3b|VAT_UEK_3B|18|7689|9108|9105|7"
        "ue1|VAT_UE||7686|9115|9116|6" "uek1|VAT_UEK||7689|9117|9111|6"
        "vat27_1|VAT_27_1|24|7697|9119|9118|6")
  hyk_case("${przypadek}" nazwa eksport rodzaj typ id inna zakladka)
  file(READ ${CMAKE_SOURCE_DIR}/shell/scripts/zalaczniki_podsumowania.txt skrypt_tekst)
  string(REPLACE "@ZAKLADKA@" "${zakladka}" skrypt_tekst "${skrypt_tekst}")
  hyk_write_script(${CMAKE_BINARY_DIR}/zalaczniki_podsumowania_${nazwa}.txt "${skrypt_tekst}")
  hyk_script_test(hyk_script_zalaczniki_podsumowania_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${rodzaj}
    SCRIPT ${CMAKE_BINARY_DIR}/zalaczniki_podsumowania_${nazwa}.txt
    BEFORE sql "${hyk_zalaczniki_pliki}"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, ${typ}, ${id}, 0, 0, 1, 0, 0), (902, ${typ}, ${id}, 0, 0, 2, 0, 0), (903, ${typ}, ${id}, 0, 0, 3, 0, 0), (904, ${typ}, ${id}, 0, 0, 4, 0, 0), (901, ${typ}, ${inna}, 0, 0, 1, 0, 0), (902, ${typ}, ${inna}, 0, 0, 2, 0, 0)"
    AFTER sql "SELECT 'kolejnosc ' || group_concat(n, ', ') FROM (SELECT CASE O.DAO_ObiNumer WHEN ${id} THEN 'ta' ELSE 'inna' END || ' ' || O.DAO_Pozycja || ' ' || B.DAB_Nazwa AS n FROM HYK.DaneObiekty O JOIN HYK.DaneBinarne B ON B.DAB_ID = O.DAO_DABId WHERE O.DAO_ObiTyp = ${typ} ORDER BY O.DAO_ObiNumer = ${id} DESC, O.DAO_Pozycja)"
    EXPECT "> press ?UpButtonDaneBinarne"
           "?ImageBrowseQueue list 4 rows, row 1 selected"
           "> 1: aneks.pdf"
           "?UpButtonDaneBinarne button \"\" (disabled)"
           "> click ?ImageBrowseQueue 3"
           "?ImportImage button \"\" (disabled)"
           "?ExportImage button \"\"  "
           "> click ?ImageBrowseQueue 4"
           "?ImportImage button \"\"  "
           "?ExportImage button \"\" (disabled)"
           "?RunImage button \"\" (disabled)"
           "?DownButtonDaneBinarne button \"\" (disabled)"
           "kolejnosc ta 1 aneks.pdf, ta 2 umowa.pdf, ta 3 systemowy.pdf, ta 4 pusty.pdf, inna 1 umowa.pdf, inna 2 aneks.pdf"
    UNEXPECTED "[E]" "hyk:")
endforeach()
