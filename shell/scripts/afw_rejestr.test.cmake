# AFW documents in a register the window shows: October's VAT-7 (20) accepted with boxes 116 and
# 129 typed makes AFW-1 and AFW-2 in the configuration's RejestrAFW, which every company has, so
# the window's view of all sales registers holds them and its totals hold the VAT the return counts.
hyk_script_test(hyk_script_afw_rejestr
  EXPORT LISTAREJESTRVAT
  ARGS 0 0 0
  SCRIPT afw_rejestr_okno.txt
  BEFORE sql "update HYK.UstawieniaUzytkownika set USU_Wartosc = '1' where USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa = 'GenerujAFW'"
      && --script "${CMAKE_SOURCE_DIR}/shell/scripts/afw_rejestr.txt" VAT7LISTA
  AFTER sql "select 'afw ' || group_concat(TRN_VatRejestr || ' ' || TRN_VatRok || '/' || TRN_VatMiesiac, ', ') from HYK.TraNag where TRN_TrNTyp = 22"
  EXPECT "> select ?Rejestr <-S->"
         "?BrowseQueue list 7 rows"
         "| AFW | 31.10.2026 |"
         "AFW-1/10/2026"
         "AFW-2/10/2026"
         "totals:  |  |  |  |  |  |  |  |  |  |  |  | 45099.00 | 6209.77 | 51308.77 |"
         "afw AFW 2026/10, AFW 2026/10")
# The same documents in a register file: AFW-1 (boxes 36/37) has no net amount, AFW-2 (boxes
# 38/39, kind 11) no purchase record that would give it; the file, with nothing to write, is not
# written, for the register or for the one document chosen, and the messages say so by name.
hyk_script_test(hyk_script_afw_rejestr_eksport
  EXPORT LISTAREJESTRVAT
  ARGS 0 0 0
  SCRIPT afw_rejestr_eksport.txt
  BEFORE sql "update HYK.UstawieniaUzytkownika set USU_Wartosc = '1' where USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa = 'GenerujAFW'"
      && --script "${CMAKE_SOURCE_DIR}/shell/scripts/afw_rejestr.txt" VAT7LISTA
  EXPECT "> click ?EksportButton ctrl"
         "! [2862] Dokument AFW-1/10/2026 pominięty w pliku rejestru: pozycja o zerowej wartości netto"
         "! [2862] Dokument AFW-2/10/2026 pominięty w pliku rejestru: dokument AFW VAT należnego nabycia (rodzaj transakcji 11, uzgodnienie rejestru z deklaracją) nie ma rekordu w pliku: wczytany byłby dostawą wewnątrzwspólnotową, a żaden rekord zakupu go nie daje"
         "! [8097] Plik rejestru VAT nie został zapisany: rejestr AFW za rok 2026 nie ma dokumentów do zapisu"
         "> press ?EksportButton"
         "! [8097] Plik rejestru VAT nie został zapisany: dokument AFW-1/10/2026 nie daje rekordu pliku"
  UNEXPECTED "daje go rekord zakupu" "(typ 2036)")
