# The declaration editor names its operators by their identifiers, as every declaration window
# does: the sample's operator ADMIN (surname "Administrator") entered the new declaration, and
# once it is accepted and saved he is its modifier too.
hyk_script_test(hyk_script_pon_operatorzy
  EXPORT PONLISTA
  SCRIPT pon_operatorzy.txt
  # after a session that switched the shared month filter off: the script switches it on
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/przelaczniki_przygotuj.txt VAT7LISTA
  ARGS 0
  EXPECT "> show"
         "?sWprowadzil string = ADMIN"
         "> press ?Cli_Zapisz"
         "> press ?Change"
         "?sWprowadzil string = ADMIN"
         "?sZmodyfikowal string = ADMIN"
  UNEXPECTED "Administrator" "[E]" "hyk:")
