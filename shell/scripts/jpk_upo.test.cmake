# The JPK's receipt: the demo's JPK_V7M sent through the stand-in gateway's JPK mode, its receipt
# fetched with the README's line `hyk --podnag ID POBIERZUPO REFID` and stored with the file (the
# JPK's NIP, the sending's reference and the file's form code JPK_VAT). The sending leaves nothing
# of its own in the temporary folder but the user's private folder.
set(hyk_jpk_upo_klucz ${CMAKE_BINARY_DIR}/tests/hyk_jpk_upo_klucz.pem)
hyk_script_test(hyk_jpk_upo
  RUNNER jpk_upo.sh
  TMPDIR
  GATEWAY --jpk ${hyk_jpk_upo_klucz}
  ARGS @EXPECT@ @UNEXPECTED@ @GATEWAY@ ${hyk_jpk_upo_klucz}
  EXPECT "! [30414] Poprawnie wysłano plik JPK. Numer referencyjny: REF-1"
         "ref REF-1"
         "== folder tymczasowy =="
         "./hyk-jpk-"
         "== upo =="
         "KodFormularza: JPK_VAT"
         "rc 0"
         "== pozycje =="
         "801\tRefId\tREF-1"
         "802\tStatus\t200"
         "804\tUPO\t1"
         "826\t<NIP1>\t5252498634"
         "828\t<Przyjeto>\ttak"
         "833\t<KodFormularza>\tJPK_VAT"
  UNEXPECTED "[1002]" "innego formularza" "TEMP_" ".xml" "hyk: export")
