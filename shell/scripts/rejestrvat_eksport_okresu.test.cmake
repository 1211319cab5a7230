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
