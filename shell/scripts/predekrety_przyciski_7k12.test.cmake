# The pre-posting buttons of the VAT-7K (12) posting tab read "Nowy", "Karta" and "Usuń": "Nowy"
# opens the pre-posting editor for a new row, which is stored for the declaration; "Karta" opens
# the selected row.
hyk_script_test(hyk_script_predekrety_przyciski_7k12
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT predekrety_przyciski_7k12.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7696 AND PON_Wersja = 12"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 12"
  AFTER sql "SELECT 'predekret ' || PDT_KontoDebet || ' ' || printf('%.2f', PDT_Kwota) || ' ' || PDT_Opis FROM HYK.Predekrety WHERE PDT_GIDTyp = 7696 AND PDT_GIDNumer = @ID@"
  EXPECT "?Insert button \"Nowy\""
         "?Change button \"Karta\""
         "?Delete button \"Usuń\""
         "== Predekret - dodawanie [PDTEDYCJA] =="
         "predekret 222 125.50 VAT kwartał"
  UNEXPECTED "\"Edycja\""
             "\"Dodaj\""
             "[E]")
