# The declaration editor's own ribbon tab: the print and mail drop-downs, the report, the
# spreadsheet export, the result posting (only for a posted declaration), the help, the VAT registers and the
# two bad-debt relief buttons (only for a JPK_V7 file, so hidden here), the moves through the list
# (only for an editor a list started on a thread of its own) and the edit group; the report run
# from the ribbon takes the declaration.
hyk_script_test(hyk_script_pon_wstega
  EXPORT PONEDYCJA
  ARGS --podnag 9023 --request 2
  SCRIPT pon_wstega.txt
  EXPECT "ribbon Ogólne: \"Wydruk\" drop-down"
         "ribbon Ogólne: \"Wysłanie wydruku pocztą\" drop-down"
         "ribbon Ogólne: \"Wykonanie raportu\""
         "ribbon Ogólne: \"Eksport do arkusza\" (hidden)"
         "ribbon Ogólne: \"Dekret wynikowy\" (disabled)"
         "ribbon Ogólne: \"Pomoc\""
         "ribbon Ogólne: \"Rejestry VAT\" (hidden)"
         "ribbon Ogólne: \"Poprzednia pozycja z listy\" (disabled)"
         "ribbon Ogólne: \"Następna pozycja z listy\" (disabled)"
         "ribbon Edycja: \"Wytnij\""
         "> press Wykonanie raportu"
  UNEXPECTED "[E]" "Rysuj wykres")
