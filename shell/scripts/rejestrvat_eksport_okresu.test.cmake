# The register window's export of the register it shows, on every day of the README's (a user
# closes the year's last month in January): with the window on 11/2026 (the demo's last month) the
# whole register of purchases is the year 2026's (13 documents), its month with a seven-character
# TekstEksportuRejestru November's (2), each
# written as vat_r.txt in the export folder. An export that would write no document (the year
# 2025, called as the host calls it) writes no file, asks nothing and says so: the file of the
# first stays.
set(hyk_folder_eksportu "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '@DIR@' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'FolderEksportu'")
foreach(przypadek "rok||13" "miesiac|ABCDEFG|2")
  hyk_case("${przypadek}" nazwa tekst dokumentow)
  hyk_script_test(hyk_script_rejestrvat_eksport_okresu_${nazwa}
    EXPORT LISTAREJESTRVAT
    SCRIPT rejestrvat_eksport_okresu.txt
    ARGS 0 0 0
    BEFORE sql "${hyk_folder_eksportu}"
        && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${tekst}' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'TekstEksportuRejestru'"
    AFTER REJVAT2COMMA 1 0 * 2025 0 0 <-W->
    DAYS
    LISTFILES
    EXPECT "> click ?EksportButton ctrl"
           "! [8094] Zapisano plik rejestru VAT: @DIR@/vat_r.txt (dokumentów: ${dokumentow})."
           "! [8097] Plik rejestru VAT nie został zapisany: rejestr <-W-> za rok 2025 nie ma dokumentów do zapisu (plik @DIR@/vat_r.txt zostaje bez zmian)."
           "plik vat_r.txt"
    UNEXPECTED "[8095]"
               "the script stops")
endforeach()

# The same from a month without documents (December 2026 of the demo): the whole register of the
# year does not hang on the month shown; a plain click there says it has no document to export.
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_script_rejestrvat_eksport_pustego.txt
     "type ?VATRok 2026\ntype ?VATMiesiac 12\npress ?EksportButton\nclick ?EksportButton ctrl\nclose\n")
hyk_script_test(hyk_script_rejestrvat_eksport_okresu_pusty_miesiac
  EXPORT LISTAREJESTRVAT
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_script_rejestrvat_eksport_pustego.txt
  ARGS 0 0 0
  BEFORE sql "${hyk_folder_eksportu}"
  LISTFILES
  EXPECT "?BrowseQueue list 0 rows"
         "> press ?EksportButton"
         "! [8100] Lista nie ma dokumentu do eksportu. Cały rejestr roku eksportuje Ctrl+kliknięcie przycisku."
         "> click ?EksportButton ctrl"
         "! [8094] Zapisano plik rejestru VAT: @DIR@/vat_r.txt (dokumentów: 13)."
         "plik vat_r.txt"
  UNEXPECTED "the script stops")
