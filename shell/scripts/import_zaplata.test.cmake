# What was paid, from field 41 of the register file: a paid amount above the gross, or of the other
# sign than the gross, refuses its record by line (nothing of it stored); a correction's negative
# payment settles its negative payment line; each payment is a cash or bank entry of the
# document's contractor (a receipt for a sale, a payment out for a purchase, the bank account for a
# transfer) dated the payment's due date and settled against the line, so what remains of the line
# is its gross less what was paid.
hyk_script_test(hyk_script_import_zaplata
  EXPORT LISTAREJESTRVAT
  SCRIPT import_zaplata.txt
  ARGS 0 0 0
  NEWDB init
  AFTER sql "SELECT N.TRN_DokumentObcy || ': kwota ' || printf('%.2f', P.TRP_Kwota) || ', pozostaje ' || printf('%.2f', P.TRP_Pozostaje) || ', rozliczona ' || P.TRP_Rozliczona || ifnull(', zapis ' || Z.KAZ_Rejestr || ' ' || Z.KAZ_RP || ' ' || printf('%.2f', Z.KAZ_Kwota) || ' z ' || date('1800-12-28', '+' || Z.KAZ_Data || ' days') || ', rozliczenie ' || printf('%.2f', R.ROZ_Kwota) || ' z ' || date('1800-12-28', '+' || R.ROZ_Data || ' days'), '') FROM HYK.TraNag N JOIN HYK.TraPlat P ON P.TRP_GIDTyp = N.TRN_GIDTyp AND P.TRP_GIDNumer = N.TRN_GIDNumer LEFT JOIN HYK.Rozrachunki R ON R.ROZ_TrpTyp = P.TRP_GIDTyp AND R.ROZ_TrpNumer = P.TRP_GIDNumer AND R.ROZ_TrpLp = P.TRP_GIDLp LEFT JOIN HYK.Zapisy Z ON Z.KAZ_GIDNumer = R.ROZ_DokNumer AND R.ROZ_DokTyp = 784 ORDER BY N.TRN_DokumentObcy"
  EXPECT "[E] Wiersz 1: pole BRV:NZAPLATA: zapłacono 1230.01, a brutto dokumentu (BRV:NBRUTTO) wynosi 1230.00"
         "[E] Wiersz 4: pole BRV:NZAPLATA: zapłacono -5.00, a brutto dokumentu (BRV:NBRUTTO) wynosi 1230.00"
         "Zaimportowano dokumentów: 3. Pominięto rekordów: 2."
         "5/FS/2026: kwota -123.00, pozostaje 0.00, rozliczona 1, zapis BNK 1 -123.00 z 2026-07-21, rozliczenie -123.00 z 2026-07-21"
         "6/FS/2026: kwota 1230.00, pozostaje 730.00, rozliczona 0, zapis BNK 1 500.00 z 2026-07-22, rozliczenie 500.00 z 2026-07-22"
         "ZK 8/2026: kwota 615.00, pozostaje 0.00, rozliczona 1, zapis BNK 2 615.00 z 2026-07-24, rozliczenie 615.00 z 2026-07-24"
  UNEXPECTED "4/FS/2026:" "7/FS/2026:" "[2861]")
