# A relieved invoice paid after its bad-debt relief, corrected from the list of the VAT-ZD
# attachment's corrections in the period of the payment (ulga_po_zaplacie.sh says the steps): the
# creditor's two partial payments give two increasing KZDS documents whose lines add up to the
# relief exactly, refusals and a failed write store nothing, January's JPK_V7M (schema-checked by its writer) carries
# the row marked as the relief's correction with its rate boxes, and P_68 / P_69 stay out (they
# hold the reductions only, also where a quarter has both); the debtor's payment gives an increasing KZDZ, January's K_47.
hyk_script_test(hyk_ulga_po_zaplacie
  RUNNER ulga_po_zaplacie.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/zaplata_ulgi.dane ${CMAKE_SOURCE_DIR}/shell/scripts/zd_dluznik_dowod.dane
       @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  # Worked in February, after the January payments it records.
  DAY 2027-02-15
  EXPECT "== wierzyciel =="
         "k1: ? pick \"Data korekty (dzień zapłaty)\" [15.01.2027]"
         "k1: ? pick \"Kwota brutto korekty (zapłacono po uldze 3000.00, do skorygowania 6000.00)\" [3000.00]"
         "Zapisano dokument KZDS-1/01/2027 korygujący ulgę KZDS-1/11/2026 po zapłacie: netto 2500.00, VAT 500.00, okres VAT 01/2027."
         "k2: ! [2861] Nie zapisano korekty ulgi na złe długi: kwota 3000.01 jest większa niż pozostała do skorygowania ulga dokumentu KZDS-1/11/2026 (3000.00)."
         "k3: ! [2861] Nie zapisano korekty ulgi na złe długi: data korekty 31.10.2026 jest wcześniejsza niż data dokumentu ulgi KZDS-1/11/2026 (30.11.2026)."
         "kio: ! [2861] Nie zapisano korekty ulgi na złe długi: Błąd bazy danych; dokument nie został zapisany."
         "dokumentow po odmowach: 2"
         "dokument 2026/11 -5000.00 / -1000.00 koryguje 0, obcy , zalacznik 9019"
         "dokument 2027/1 2500.00 / 500.00 koryguje 609052, obcy KZDS-1/11/2026, zalacznik 0"
         "k4: ? pick \"Kwota brutto korekty (zapłacono po uldze 3000.00, do skorygowania 3000.00)\" [3000.00]"
         "Zapisano dokument KZDS-1/02/2027"
         "k5: ! [2861] Nie zapisano korekty ulgi na złe długi: ulga dokumentu KZDS-1/11/2026 została już w całości skorygowana po zapłacie."
         "dokument 2027/2 2500.00 / 500.00 koryguje 609052"
         "linia 1 8%: 500.00 / 40.00 okres 2027/1"
         "linia 1 23%: 2000.00 / 460.00 okres 2027/1"
         "linia 2 8%: 500.00 / 40.00 okres 2027/2"
         "linia 2 23%: 2000.00 / 460.00 okres 2027/2"
         "result: 0"
         "wiersz: LpSprzedazy=1 NrKontrahenta=7251804372 NazwaKontrahenta=Eltech Sp. z o.o. DowodSprzedazy=KZDS-1/01/2027 DataWystawienia=2027-01-15 DataSprzedazy=2027-01-15 KorektaPodstawyOpodt=1 K_17=500 K_18=40 K_19=2000 K_20=460"
         "<P_17>500</P_17>" "<P_18>40</P_18>" "<P_19>2000</P_19>" "<P_20>460</P_20>" "<P_38>500</P_38>"
         "styczen: bez P_68 i P_69"
         "== wierzyciel kwartalnie =="
         "Zapisano dokument KZDS-1/12/2026 korygujący ulgę KZDS-1/10/2026 po zapłacie: netto 10000.00, VAT 2300.00, okres VAT 12/2026."
         "kwartal: result: 0"
         "kwartal: <P_19>-13000</P_19>" "kwartal: <P_20>-2990</P_20>" "kwartal: <P_68>-23000</P_68>" "kwartal: <P_69>-5290</P_69>"
         "== dluznik =="
         "kk: ? pick \"Kwota brutto korekty (zapłacono po uldze 615.00, do skorygowania 615.00)\" [615.00]"
         "Zapisano dokument KZDZ-1/01/2027 korygujący ulgę KZDZ-1/12/2026 po zapłacie: netto 500.00, VAT 115.00, okres VAT 01/2027."
         "dokument 2027/1 500.00 / 115.00 koryguje 2, obcy ZK 5/2026, zalacznik 0"
         "zakup: ZK 5/2026 2027-01-12 K_46=NULL K_47=115"
         "vat7k8: ? [30468] Rejestr VAT za okres 2027.I ma dokumenty zwiększenia podatku naliczonego po zapłacie (art. 89b ust. 4): KZDZ-1/01/2027"
         "vat7k8 zlozonych: 0"
  UNEXPECTED "[E]" "<P_68>-13000" "hyk:" "FAIL")
