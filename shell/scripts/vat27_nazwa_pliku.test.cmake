# The VAT-27's XML export proposes a file name as the VAT-UE's does, by kind, year and period: the
# demo's accepted VAT-27 (3) of September 2026 (9017) in the export folder; the dialog is cancelled.
hyk_script_test(hyk_script_vat27_nazwa_pliku
  EXPORT EKSPORTXMLVAT7
  SCRIPT vat27_nazwa_pliku.txt
  ARGS --podnag 9017 9017 0
  RC 1
  EXPECT "Plik eksportu"
         "-eksport/VAT27_2026_Miesiac_09.xml] (answer VALUE|cancel)")
