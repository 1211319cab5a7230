# The command line: a script that cannot be read (none there, or a folder), a database in a folder
# that is not there, and an export given arguments it does not take end with status 1 and say why.
hyk_script_test(hyk_script_brak_skryptu
  EXPORT VAT7LISTA
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/no-such-script.txt
  RC 1
  EXPECT "hyk: cannot read script")
hyk_script_test(hyk_script_folder
  EXPORT VAT7LISTA
  SCRIPT ${CMAKE_SOURCE_DIR}/shell/scripts
  RC 1
  EXPECT "hyk: cannot read script")
hyk_script_test(hyk_script_brak_folderu
  EXPORT VAT7LISTA
  NEWDB none
  RC 1
  EXPECT "hyk: no database"
  UNEXPECTED "Deklaracje"
  DB no-such-folder/x.db)
hyk_script_test(hyk_script_argumenty
  EXPORT VAT7LISTA
  RC 1
  ARGS 5
  EXPECT "hyk: export VAT7LISTA: takes 0 arguments, not 1"
  UNEXPECTED "Deklaracje")
