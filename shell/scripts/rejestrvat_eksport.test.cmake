# The register window's Ctrl+click on "Eksport" from the terminal: the whole register (every
# purchase of the year in the window's register) written as vat_r.txt in the export folder
# (FolderEksportu, here the test's folder); the second export finds the file and asks, "Nie"
# writes nothing and says the file stays.
hyk_script_test(hyk_script_rejestrvat_eksport
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_eksport.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '@DIR@' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'"
  LISTFILES
  EXPECT "> click ?EksportButton ctrl"
         "! [8094] Zapisano plik rejestru VAT: @DIR@/vat_r.txt (dokumentów: "
         "> click ?EksportButton ctrl"
         "? [8095] Plik @DIR@/vat_r.txt już istnieje. Czy zastąpić go?"
         "! [8096] Nic nie zapisano: plik @DIR@/vat_r.txt zostaje bez zmian."
         "plik vat_r.txt"
  UNEXPECTED "the script stops"
             "[2861]")
