# A folder answered as the name of the XML export's file (the demo's VAT-7 (20) 9009, the test's own
# folder with its closing slash) is no file name: the export refuses it (904) and ends with status
# 1, and nothing is written in the folder (no hidden ".xml" named by the extension alone).
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_eksport_folder_nazwa.txt "answer ${CMAKE_BINARY_DIR}/tests/hyk_eksport_folder_nazwa/\n")
hyk_script_test(hyk_eksport_folder_nazwa
  EXPORT EKSPORTXMLVAT7
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_eksport_folder_nazwa.txt
  ARGS 9009 0
  RC 1
  LISTFILES
  EXPECT "! [904] Nieprawidłowa nazwa pliku: " "to nie jest nazwa pliku"
         "hyk: export EKSPORTXMLVAT7 failed"
  UNEXPECTED "Zapisano plik" "plik .xml")
