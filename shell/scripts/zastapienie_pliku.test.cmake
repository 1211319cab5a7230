# Every writer of a file the user names, onto a name that holds a file (zastapienie_pliku.sh, one
# test a writer): the question 8095 comes before the file is replaced, "Nie" leaves it byte for
# byte and 8096 says nothing was written, "Tak" replaces it. The answer is a bare name given by a
# script that lies in another folder beside a decoy of that name: the file is the one in the
# folder the dialog proposes (the export folder, CELE/, for the XML files; the folder hyk runs in,
# TU/, for the workbooks and the attachment, whose dialogs propose a bare name), never the
# script's. The dialog's proposed name is checked too: a correction (the VAT-7 9003, the second
# of July 2026) and the second declaration of one definition and month propose names of their
# own. Each row: WRITER|TITLE|PROPOSED NAME|FILE ANSWERED (TITLE empty: no dialog).
foreach(wiersz IN ITEMS
        "xml|Plik eksportu|CELE/VAT7_2026_7_korekta_2.xml|CELE/x.xml"
        "cit|Plik eksportu|CELE/CIT8_2025_Miesiac_12.xml|CELE/x.xml"
        "kedu|Plik eksportu|CELE/ZUSZZA_2020_6.xml|CELE/x.xml"
        "pit|Plik eksportu|CELE/PIT4R_2026.xml|CELE/x.xml"
        "dekl|Zapisz jako|CELE/DEMO-VAT_2026_11_2.xml|CELE/x.xml"
        "jpk|Zapisz jako|CELE/JPK_V7M_2026-11-01_2026-11-30.xml|CELE/x.xml"
        "jpklista|Plik eksportu|CELE/JPK_V7_2026_11.xml|CELE/x.xml"
        "rejestr|||CELE/vat_r.txt"
        "arkusz|Eksport do arkusza kalkulacyjnego|rejestr_vat.xlsx|TU/x.xlsx"
        "lista|Eksport do arkusza kalkulacyjnego|Lista deklaracji.xlsx|TU/x.xlsx"
        "zalacznik|Zapisz do pliku|umowa.pdf|TU/x.pdf")
  hyk_case("${wiersz}" pisarz tytul proponowana plik)
  set(dialog)
  if(tytul)
    set(dialog "? file \"${tytul}\" [${proponowana}]")
  endif()
  set(pytanie "? [8095] Plik ${plik} już istnieje. Czy zastąpić go?")
  hyk_script_test(hyk_zastapienie_pliku_${pisarz}
    RUNNER zastapienie_pliku.sh
    ARGS @EXPECT@ @UNEXPECTED@ ${pisarz}
    EXPECT "== ${pisarz} nie ==" ${dialog} "${pytanie}" "! [8096] Nic nie zapisano: plik ${plik} zostaje bez zmian."
           "plik: bez zmian" "wabik: bez zmian"
           "== ${pisarz} tak ==" ${dialog} "${pytanie}" "plik: zastąpiony" "wabik: bez zmian"
    UNEXPECTED "status 124" "the script stops" "Segmentation" "plik: brak" "wabik: zmieniony")
  set_tests_properties(hyk_zastapienie_pliku_${pisarz} PROPERTIES TIMEOUT 300)
endforeach()
