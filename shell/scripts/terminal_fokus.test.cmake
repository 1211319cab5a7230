# What the terminal says: a window that moves the focus to a field it wants filled has that said.
hyk_script_test(hyk_script_terminal_fokus
  EXPORT VAT7LISTA
  SCRIPT terminal_fokus.txt
  AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2018 AND PON_Miesiac = 3"
  EXPECT "== Deklaracja VAT-7 (18) [VAT_7_18] =="
         "> select ?sStatus Zaakceptowana"
         "  focus: ?ChkVAT7Liczba154 \"Termin zwrotu\" on tab 3 \"Strona 2\""
         "status 0"
  UNEXPECTED "[E]")
