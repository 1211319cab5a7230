# A payment made after its invoice's bad-debt relief, within the period one register file covers
# (rejestr_plik_ulga_w_okresie.sh says the steps): relieved on 30.09.2025 and paid 615 on
# 15.12.2025, the invoice is written in the file of 2025 with field 41 0.00, what was paid by the
# relief's day, and the file names the later payment by day and amount; a second company that
# imports it and records that payment has the same positions (1000 / 230), the same relief of
# 09/2025 and the same correction of 12/2025 (+500 / +115) as the first, and so the same returns of
# 09/2025 and 12/2025, box by box.
hyk_script_test(hyk_rejestr_plik_ulga_w_okresie
  RUNNER rejestr_plik_ulga_w_okresie.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/rejestr_plik_ulga_w_okresie.dane @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "Zaimportowano dokumentów: 1."
         "a: pozycja 1/FS/2025 1000.00 / 230.00"
         "a: ! [30414] Zapisano dokument KZDS-1/12/2025 korygujący ulgę KZDS-1/09/2025 po zapłacie: netto 500.00, VAT 115.00, okres VAT 12/2025."
         "a: ulga 9/2025 -1000.00 / -230.00"
         "a: ulga 12/2025 500.00 / 115.00"
         "a: VAT-7 9/2025: 19=-1000.00 20=-230.00 40=-1000.00 41=-230.00 56=230.00 62=230.00 199=1.00 211=-230.00 212=-230.00"
         "a: VAT-7 12/2025: 19=500.00 20=115.00 40=500.00 41=115.00 54=115.00 211=115.00 212=115.00"
         "plik: ! [2862] Zapłaty okresu pliku dokonane po uldze na złe długi (1): plik ich nie przenosi"
         "z jej dniem i kwotą: FS-1/06/2025/2025 (1/FS/2025) 15.12.2025 615.00."
         "plik: pole 41: 1/FS/2025,0.00"
         "Zaimportowano dokumentów: 1."
         "b: pozycja 1/FS/2025 1000.00 / 230.00"
         "b: ! [30414] Zapisano dokument KZDS-1/12/2025 korygujący ulgę KZDS-1/09/2025 po zapłacie: netto 500.00, VAT 115.00, okres VAT 12/2025."
         "b: ulga 9/2025 -1000.00 / -230.00"
         "b: ulga 12/2025 500.00 / 115.00"
         "b: VAT-7 12/2025: 19=500.00 20=115.00 40=500.00 41=115.00 54=115.00 211=115.00 212=115.00"
         "b: VAT-7 9/2025: 19=-1000.00 20=-230.00 40=-1000.00 41=-230.00 56=230.00 62=230.00 199=1.00 211=-230.00 212=-230.00"
  UNEXPECTED "FAIL" "[2861]" "pole 41: 1/FS/2025,615.00" "wcześniejszych okresów")
