# What the terminal says: a file dialog takes only an answer or a cancel.
hyk_script_test(hyk_script_terminal_dialog
  EXPORT VAT7LISTA
  SCRIPT terminal_dialog.txt
  RC 1
  EXPECT "? file \"Plik eksportu\""
         "> show"
         "  the file dialog is waiting: it takes answer VALUE or cancel"
         "terminal_dialog.txt line 6: show: the file dialog is waiting"
  UNEXPECTED "[E]"
             "show.xml"
             "Zapisano plik")
