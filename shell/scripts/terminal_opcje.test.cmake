# What the terminal says: an option shows its radios; a tab that is not there is refused by name.
hyk_script_test(hyk_script_terminal_opcje
  EXPORT VAT7LISTA
  SCRIPT terminal_opcje.txt
  RC 1
  EXPECT "?VAT7:Liczba_137 option = 0"
         "    > ?Option5:Radio3 = 0 \"1. złożenie deklaracji\""
         "      ?Option5:Radio4 = 1 \"2. korekta deklaracji\""
         "> press ?Option5:Radio4"
         "?VAT7:Liczba_137 option = 1.00"
         "      ?Option5:Radio3 = 0 \"1. złożenie deklaracji\""
         "    > ?Option5:Radio4 = 1 \"2. korekta deklaracji\""
         "> select ?CurrentTab 12"
         "  ?CurrentTab has no tab 12 to choose"
         "its tabs: 1 \"Ogólne\" | 2 \"Strona 1\" | 3 \"Strona 2\""
         "| 8 \"VAT-ZZ\" (hidden)"
  UNEXPECTED "[E]")
