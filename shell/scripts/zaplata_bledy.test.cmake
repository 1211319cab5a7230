# The register window's payment command where it goes wrong (zaplata_bledy.sh says the steps): a
# payment under another program's write lock and one whose write the disk refuses each say why
# and store nothing; an amount with a third decimal (comma or point) and a day before the invoice's
# issue are refused where typed, a day after today is asked about; refused and declined payments
# store nothing, an accepted one is stored with its day.
hyk_script_test(hyk_zaplata_bledy
  RUNNER zaplata_bledy.sh
  ARGS bledy @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "przed: pozostaje 6000.00, zapisow 5, rozrachunkow 0, par 320"
         "== blokada =="
         "blok: ! [2861] Nie zapisano zapłaty: database is locked"
         "blokada: pozostaje 6000.00, zapisow 5, rozrachunkow 0, par 320"
         "== blad zapisu =="
         "io: ! [2861] Nie zapisano zapłaty: disk I/O error"
         "io: pozostaje 6000.00, zapisow 5, rozrachunkow 0, par 320"
         "kwota_12,345: ! [2861] Nie zapisano zapłaty: kwota \"12,345\" ma więcej niż dwa miejsca po przecinku."
         "kwota_100.999: ! [2861] Nie zapisano zapłaty: kwota \"100.999\" ma więcej niż dwa miejsca po przecinku."
         "kwota_3000.005: ! [2861] Nie zapisano zapłaty: kwota \"3000.005\" ma więcej niż dwa miejsca po przecinku."
         "kwota_0,001: ! [2861] Nie zapisano zapłaty: kwota \"0,001\" ma więcej niż dwa miejsca po przecinku."
         "przed_faktura: ! [2861] Nie zapisano zapłaty: data zapłaty 02.08.2026 jest wcześniejsza niż data wystawienia dokumentu FS-22/08/2026 (03.08.2026)."
         "po_dzis_nie:   -> [30468] Data zapłaty 15.01.2027 to data po dzisiejszej (31.12.2026). Czy zapisać zapłatę z tą datą? = Nie"
         "odmowy: pozostaje 6000.00, zapisow 5, rozrachunkow 0, par 320"
         "po_dzis_tak:   -> [30468] Data zapłaty 15.01.2027 to data po dzisiejszej (31.12.2026). Czy zapisać zapłatę z tą datą? = Tak"
         "zapisane: zapis BNK 12.34 z 2026-08-03 rozliczony 12.34"
         "zapisane: zapis BNK 100.00 z 2027-01-15 rozliczony 100.00"
         "zapisane: pozostaje 5887.66, zapisow 7, rozrachunkow 2, par 322"
  UNEXPECTED "hyk:" "FAIL" "grosze: ! [" "Nie można rozliczyć")
