# The definition designer on the sample: a field with its formula from the popup, a list column,
# a move, both scripts to the clipboard (each says so and names the clipboard's file) and a copy as version 2; `hyk demo` then finds both
# versions of DEMO-VAT signed.
hyk_script_test(hyk_script_dpnlista
  RUNNER run_dpnlista.cmake
  SCRIPT dpnlista.txt
  EXPECT "== Definicje deklaracji podatkowych [DPNLista] =="
         "> menu Nip"
         "?DPE:Wyrazenie text = Nip"
         "> press ?Cli_Zapisz"
         "10: 19 | 11 | 1 | NIP podatnika | Nip"
         "6: 6 | Kontrahent | Pole 6 | 1 | 6"
         "> press ?GoraButton"
         "> 8: 18 | 10 | 1 | Liczba załączników"
         "9: 17 | 9 | 2 | Dokumenty sprzedaży"
         "> press Generuj skrypt"
         "Skrypt instalacji definicji (SQL Server) skopiowano do schowka. Po zakończeniu sesji schowek zostanie zapisany w pliku"
         ".clipboard."
         "> press Generuj skrypt PG"
         "Skrypt instalacji definicji (PostgreSQL) skopiowano do schowka."
         "> press ?Cli_Zapisz"
         "== Definicje deklaracji podatkowych [DPNLista] =="
         "> key ?List Ctrl+Insert"
         "?DPN:Wersja spin = 2"
         "> press ?Cli_Zapisz"
         "> 3: DEMO-VAT | 2 |"
  DEFS "-DCLIPBOARD=DO $$"
       "-DDEMO=DEMO-VAT | 1 |;| 11 | 6 | zgodny;DEMO-VAT | 2 |;| 11 | 6 | zgodny")
