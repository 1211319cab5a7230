# A register file carries what was paid by the end of the period it covers, and the file of a later
# period names each payment made in it of an earlier period's document (rejestr_plik_zaplata_po_uldze.sh
# says the steps): a sale and a purchase of June 2025 paid in December 2026 and January 2027 give the
# file of 2025 field 41 of 0.00 for both (a second company importing it has both unpaid, as the
# first had them then), and the files of 2026 and of January 2027 warn of their periods' payments
# by day and amount, sale and purchase.
hyk_script_test(hyk_rejestr_plik_zaplata_po_uldze
  RUNNER rejestr_plik_zaplata_po_uldze.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/rejestr_plik_zaplata_po_uldze.dane @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "Zaimportowano dokumentów: 2."
         "pierwsza: 1/FS/2025 pozostaje 0.00"
         "pierwsza: ZK 6/2025 pozostaje 0.00"
         "p2025: ! [8094] Zapisano plik rejestru VAT:"
         "p2025: pole 41: ZK 6/2025,0.00 1/FS/2025,0.00"
         "p2026: ! [2862] Zapłaty okresu pliku za dokumenty wcześniejszych okresów (2): plik ich nie przenosi"
         "zapisz każdą poleceniem zapłaty okna rejestru VAT, z jej dniem i kwotą: FS-1/06/2025/2025 (1/FS/2025) 15.12.2026 615.00; FZ-1/06/2025 (ZK 6/2025) 15.12.2026 615.00."
         "p2027: ! [2862] Zapłaty okresu pliku za dokumenty wcześniejszych okresów (1):"
         "(1/FS/2025) 12.01.2027 615.00."
         "Zaimportowano dokumentów: 2."
         "druga: 1/FS/2025 pozostaje 1230.00"
         "druga: ZK 6/2025 pozostaje 615.00"
  UNEXPECTED "FAIL" "[2861]" "1230.00 " "pole 41: ZK 6/2025,615.00")
