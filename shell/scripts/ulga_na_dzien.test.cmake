# The bad-debt relief as at its day (ulga_na_dzien.sh says the steps): an invoice paid before the
# relief's day is left out of its documents by name; a payment after the tab's day keeps the invoice
# among the positions and its relief dated before the payment; two windows on one later-payment
# correction take the payment back once, the second refused by name; two runs of the relief service
# at once make one relief document; a payment recorded while the acceptance asks is stored at once,
# and the acceptance then asks about the position it lowered; an invoice lowered by an imported
# correction is relieved by what remains of its corrected gross.
hyk_script_test(hyk_ulga_na_dzien
  RUNNER ulga_na_dzien.sh
  ARGS @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  # Worked in February, after the January payments it records.
  DAY 2027-02-15
  EXPECT "== zaplacona przed ulga =="
         "ulga:     [E] Pominięto pozycję FS-22/08/2026/1: na dzień 30.11.2026 do zapłaty pozostaje 0.00, a pozycja obejmuje 6000.00 brutto; wygeneruj pozycje załącznika ponownie."
         "dokumentow ulgi: 0"
         "== faktura usunieta =="
         "ulga:     [E] Pominięto pozycję FS-22/08/2026/1: płatności faktury nie ma w rejestrze (dokument usunięty); wygeneruj pozycje załącznika ponownie."
         "dokumentow ulgi: 0"
         "== zaplata po dniu pozycji =="
         "pozycja FS-12/09/2026 9990.00 / 2297.70"
         "ulga2: result: 0"
         "dokument 2026/12 -9990.00 / -2297.70 koryguje 0"
         "dokumentow ulgi: 1"
         "== dwa okna jednej korekty =="
         "b: ! [30414] Zapisano dokument KZDS-1/01/2027 korygujący ulgę KZDS-1/11/2026 po zapłacie: netto 2500.00, VAT 500.00"
         "a: ? pick \"Kwota brutto korekty (zapłacono po uldze 3000.00, do skorygowania 6000.00)\" [3000.00]"
         "a: ! [2861] Nie zapisano korekty ulgi na złe długi: kwota 3000.00 jest większa niż zapłacono po uldze dokumentu KZDS-1/11/2026 i nie skorygowano (0.00)"
         "dokument 2026/11 -5000.00 / -1000.00 koryguje 0, zalacznik 9019"
         "dokument 2027/1 2500.00 / 500.00 koryguje"
         "dokumentow ulgi: 2"
         "== pytanie akceptacji bez blokady =="
         "zaplata: ? pick \"Data zapłaty\""
         "podczas pytania pozostaje 3000.00"
         "a: ? [30468] Zawiadomienie VAT-ZD numer 1 ma pozycje wierzyciela, których faktura jest dziś inna niż przy generowaniu pozycji: FS-22/08/2026/1: na dzień 15.02.2027 do zapłaty pozostaje 3000.00, a pozycja obejmuje 6000.00 brutto."
         "status 0"
         "== po odmowie nastepny krok =="
         "nastepny: ? [30468] Zawiadomienie VAT-ZD numer 1 ma 1 z 1 pozycji bez dokumentów korekt"
         "nastepny: ? [30468] Zawiadomienie VAT-ZD numer 1 ma pozycje wierzyciela, których faktura jest dziś inna niż przy generowaniu pozycji"
         "nastepny: ? [30468] Zawiadomienie VAT-ZD numer 1 ma 1 z 1 pozycji bez dokumentów korekt"
         "status 1"
         "pozycja FS-22/08/2026 2500.00 / 500.00"
         "== faktura skorygowana =="
         "Zaimportowano: FSK-1/11/2026"
         "korekta koryguje 39"
         "pozycja FS-22/08/2026 1250.00 / 250.00"
         "dokument 2026/11 -1250.00 / -250.00 koryguje 0, zalacznik 9019"
         "== dwa przebiegi naraz =="
         "Dokument zbiorczy dla załącznika VAT-ZD już istnieje: KZDS-1/11/2026"
         "dokumentow ulgi: 1"
         "== korekta bez dokumentu ulgi =="
         "ulga2:     [E] Pominięto pozycję FS-22/08/2026/1: w rejestrze jest korekta ulgi po zapłacie KZDS-1/01/2027 kontrahenta tej faktury, a dokumentu ulgi, który korygowała, już nie ma (usunięty)"
         "dokument 2027/1 2500.00 / 500.00 koryguje"
         "dokumentow ulgi: 1"
  UNEXPECTED "hyk:" "FAIL" "KZDS-2/11/2026")
