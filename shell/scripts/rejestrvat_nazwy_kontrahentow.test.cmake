# The company's counterparty display setting reaches the register: with names in full the list's
# contractor column is headed "Nazwa" and holds the card's name, not its acronym.
hyk_script_test(hyk_script_rejestrvat_nazwy_kontrahentow
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_nazwy_kontrahentow.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '1' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'WyswietlanieDanychKontrahenta'"
  EXPECT "> select ?Rejestr 3"
         "| Numer faktury | Numer dokumentu | Nazwa | Miasto |"
         "| FS-11/09/2026 |  | Eltech Sp. z o.o. | Łódź |"
         "| FS-12/09/2026 |  | Budmax S.A. | Kraków |"
  UNEXPECTED "| ELTECH |" "[1002]" "[E]")
