# The register import document's table of the Polish letters in the Mazovia code page and its shell
# line that writes a UTF-8 file in it, against the program's own conversion (mazowia_dokument.sh).
hyk_script_test(hyk_mazowia_dokument
  RUNNER mazowia_dokument.sh
  NEWDB none
  ARGS ${CMAKE_SOURCE_DIR}
  EXPECT "the document's code page is the program's")
