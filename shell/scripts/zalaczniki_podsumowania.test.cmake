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
           "> 1: [~import16.ico] aneks.pdf"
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
# hyk_skrypt_zalacznikow(OUT SCRIPT NAME TAB): the script shell/scripts/SCRIPT.txt written for case
# NAME with @ZAKLADKA@ the number of the form's attachments tab; OUT its path.
function(hyk_skrypt_zalacznikow out skrypt nazwa zakladka)
  file(READ ${CMAKE_SOURCE_DIR}/shell/scripts/${skrypt}.txt tekst)
  string(REPLACE "@ZAKLADKA@" "${zakladka}" tekst "${tekst}")
  hyk_write_script(${CMAKE_BINARY_DIR}/${skrypt}_${nazwa}.txt "${tekst}")
  set(${out} ${CMAKE_BINARY_DIR}/${skrypt}_${nazwa}.txt PARENT_SCOPE)
endfunction()

# The availability flags of a declaration's files belong to the files: a click on a flag column
# switches it at once on an approved declaration with saving locked, in the VAT-27 forms (plain,
# grouped of version 2, grouped of version 1) and in the VAT-UEK (4) window. The analytics flag
# moves to the clicked file: it is cleared on the declaration's other file, whatever line it is
# linked under, and another declaration's link keeps its own.
# "NAME|EXPORT|KIND|PON_GIDTYP|PON_GIDNUMER|PON_WERSJA|ATTACHMENTS TAB|YEAR|PERIOD": the VAT-27
# declarations are copies of the demo's filing made for the case, the VAT-UEK (4) one is the demo's
# (version, year and period "-").
foreach(przypadek IN ITEMS "vat27_2|VAT_27_2|26|7697|77031|3|6|2026|8" "vat27_2grp|VAT_27_2GRP|26|7697|77032|4|6|2026|8"
        "vat27_1grp|VAT_27_1GRP|24|7697|77033|2|6|2017|1" "uek4|VAT_UEK_4|18|7689|9105|-|7|-|-")
  hyk_case("${przypadek}" nazwa eksport rodzaj typ id wersja zakladka rok okres)
  if(wersja STREQUAL "-")
    set(deklaracja "UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = ${id}")
  else()
    hyk_vat27_kopia(deklaracja ${id} ${rodzaj} ${rok} ${okres} ${wersja} 2)
  endif()
  hyk_skrypt_zalacznikow(skrypt zalaczniki_flagi_blokada ${nazwa} ${zakladka})
  hyk_script_test(hyk_script_zalaczniki_flagi_blokada_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${rodzaj}
    SCRIPT ${skrypt}
    BEFORE sql "${deklaracja}"
        && sql "${hyk_zalaczniki_pliki}"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy, DAO_Mobile) VALUES (901, ${typ}, ${id}, 0, 0, 1, 0, 1, 0), (902, ${typ}, ${id}, 0, 0, 2, 0, 0, 0), (901, ${typ}, ${id}, 1, 0, 1, 0, 1, 0), (901, ${typ}, 9999, 0, 0, 1, 0, 1, 0)"
    AFTER sql "SELECT 'flagi ' || group_concat(n, ', ') FROM (SELECT DAO_DABId || '/' || DAO_ObiNumer || '/' || DAO_ObiLp || ' analizy ' || DAO_Analizy || ' mobile ' || DAO_Mobile AS n FROM HYK.DaneObiekty ORDER BY DAO_ObiNumer = 9999, DAO_ObiLp, DAO_DABId)"
    EXPECT "> press ?ReadOnlyMode"
           "?InsertImage button \"\" (disabled)"
           "> click ?ImageBrowseQueue 1 5"
           "> click ?ImageBrowseQueue 2 4"
           "2: [~import16.ico] aneks.pdf |  |  | [~check120.ico] 1"
           "flagi 901/${id}/0 analizy 0 mobile 1, 902/${id}/0 analizy 1 mobile 0, 901/${id}/1 analizy 0 mobile 0, 901/9999/0 analizy 1 mobile 0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
# The same rule on the VAT-7 family's pane: the demo's approved VAT-7 (20) of June 2026 and its
# VAT-7K (8) of 2014 approved for the case, saving locked. "NAME|EXPORT|YEAR|PERIOD|PON_GIDTYP|PON_GIDNUMER".
foreach(przypadek IN ITEMS "vat7_20|VAT_7_20|2026|6|2768|9001" "vat7k_8|VAT_7K_8|2014|3|7696|9080")
  hyk_case("${przypadek}" nazwa eksport rok okres typ id)
  hyk_script_test(hyk_script_zalaczniki_flagi_blokada_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${rok} ${okres}
    SCRIPT zalaczniki_flagi_blokada_rodziny.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = ${id}"
        && sql "${hyk_zalaczniki_pliki}"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy, DAO_Mobile) VALUES (901, ${typ}, ${id}, 0, 0, 1, 0, 1, 0), (902, ${typ}, ${id}, 0, 0, 2, 0, 0, 0), (901, ${typ}, 9999, 0, 0, 1, 0, 1, 0)"
    AFTER sql "SELECT 'flagi ' || group_concat(n, ', ') FROM (SELECT DAO_DABId || '/' || DAO_ObiNumer || ' analizy ' || DAO_Analizy || ' mobile ' || DAO_Mobile AS n FROM HYK.DaneObiekty ORDER BY DAO_ObiNumer = 9999, DAO_DABId)"
    EXPECT "> press ?ReadOnlyMode"
           "> click ?ImageBrowseQueue 1 5"
           "> click ?ImageBrowseQueue 2 4"
           "2: [~import16.ico] aneks.pdf |  |  | [~check120.ico] 1"
           "flagi 901/${id} analizy 0 mobile 1, 902/${id} analizy 1 mobile 0, 901/9999 analizy 1 mobile 0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
