# The field reference picker from the terminal: mode 4 on DEMO-VAT, the third field.
hyk_script_test(hyk_script_wprowadzpole
  EXPORT WPROWADZPOLEDEKLARACJI
  SCRIPT wprowadzpole.txt
  ARGS 4 1
  EXPECT "== Wprowadź numer pola deklaracji [WprowadzPoleDeklaracji] =="
         "?PoleNumer:Drop droplist = 11 (ID 3) Podatek należny"
         "result: 1"
         "symbol = DEMO-VAT"
         "pole = 3"
         "okres = 0"
         "wersja = 1")
