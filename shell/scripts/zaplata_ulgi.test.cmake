# What was paid, recorded in the register window's payment command, lowers what the bad-debt
# relief proposes, and the register file carries it (field 41) into a second company: 1/FS/2026
# paid in full and 2/FS/2026 with 2460 of 6150 paid give the VAT-7K (14)'s VAT-ZD positions
# 3000 / 690 and 8000 / 1840 (11000 / 2530 in all, not the 23000 / 5290 of three unpaid invoices),
# in both companies.
hyk_script_test(hyk_zaplata_ulgi
  RUNNER zaplata_ulgi.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/zaplata_ulgi.dane @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "== pierwsza firma =="
         "Zaimportowano dokumentów: 3."
         "a: ? pick \"Kwota zapłaty (pozostaje 12300.00)\" [12300.00]"
         "a: ? pick \"Data zapłaty\""
         "a: ? pick \"Kwota zapłaty (pozostaje 6150.00)\" [6150.00]"
         "a: płatność 1/FS/2026 pozostaje 0.00"
         "a: płatność 2/FS/2026 pozostaje 3690.00"
         "a: płatność 3/FS/2026 pozostaje 9840.00"
         "a: ulga 2/FS/2026 3000.00 / 690.00"
         "a: ulga 3/FS/2026 8000.00 / 1840.00"
         "a: ulga razem 11000.00 / 2530.00"
         "plik rejestru, pole 41: 1/FS/2026,12300.00 2/FS/2026,2460.00 3/FS/2026,"
         "== druga firma =="
         "Zaimportowano dokumentów: 3."
         "b: płatność 1/FS/2026 pozostaje 0.00"
         "b: płatność 2/FS/2026 pozostaje 3690.00"
         "b: płatność 3/FS/2026 pozostaje 9840.00"
         "b: ulga 2/FS/2026 3000.00 / 690.00"
         "b: ulga 3/FS/2026 8000.00 / 1840.00"
         "b: ulga razem 11000.00 / 2530.00"
  UNEXPECTED "ulga 1/FS/2026" "FAIL" "[2861]" "[8090]")
