# A company's month from an empty company to every file, each reconciled with the register by the
# runner's own queries (miesiac_firmy.sh says what with what): domestic sales at every rate, exempt
# and at 0 %, an export, an intra-EU supply, a correction invoice, purchases of goods and of a fixed
# asset, an intra-EU acquisition and services bought in the EU and outside it, a July invoice still
# unpaid 90 days after its due date (its bad-debt relief: the VAT-ZD with the declaration and its
# correction document in the register), and a purchase that comes after the VAT-7 was filed (the
# data's last line: the correction declaration) (miesiac_firmy.dane), the stock-taking tax typed on
# both the VAT-7 (box 36) and the JPK (P_33), whose totals follow it; then the month made again
# with one register line changed. Each month's register file, read into a second new company whose
# user takes the same steps, gives the same VAT-7 and JPK there: the relief's correction document
# is left out of the file and named, never read back as an ordinary correction, so the invoice is
# relieved once there too.
hyk_script_test(hyk_miesiac_firmy
  RUNNER miesiac_firmy.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/miesiac_firmy.dane
       ${CMAKE_SOURCE_DIR}
       @EXPECT@
       @UNEXPECTED@
  TIMEOUT 600
  EXPECT "register file of 11: ! [2862] Dokument KZDS-1/11/2026 (FS-7/07/2026/M) pominięty w pliku rejestru: dokument korekty ulgi na złe długi"
         "register file of 11: ! [2862] Dokumenty pominięte w pliku rejestru (3): FW-1/11/2026 (WNT/11/3), FW-2/11/2026 (SRV/11/4), FW-3/11/2026 (INV-11-5): dokument wewnętrzny VAT należnego nabycia"
         "== pierwszy =="
         "zgodne: VAT-7 (20) passes its schema"
         "zgodne: JPK_V7M of 11 passes its schema"
         "zgodne: VAT-7 (20) P_70 (VAT-ZD) = 1"
         "zgodne: VAT-ZD positions (NIP, number, dates, net, VAT) = 7792000001 7/FS/M 2026-07-01 2026-08-15 1000 230"
         "zgodne: VAT-7 (20) correction: CelZlozenia = 2"
         "zgodne: VAT-7 (20) correction: P_46 less the filed one's = 92"
         "zgodne: VAT-7 (20): the correction's VAT-ZD relieves again = 0"
         "zgodne: VAT-7 (20): the correction's VAT-ZD names the payments relieved = 1"
         "zgodne: JPK P_33 = VAT-7 P_36 = 3000"
         "zgodne: JPK P_68 = VAT-ZD P_10 taken back = -1000"
         "zgodne: JPK P_69 = VAT-ZD P_11 taken back = -230"
         "zgodne: JPK rows of a bad-debt correction = 1"
         "zgodne: JPK_V7M of 11: the taxpayer's NIP = 5252498634"
         "zgodne: second company: the relief's positions in its correction declaration = 1: [~check020.ico] 0 | 1 | GAMMA |"
         "zgodne: second company: the correction's VAT-ZD relieves again = 0"
         "zgodne: second company: VAT-7 (20) boxes = P_10=300 "
         "zgodne: second company: JPK_V7M of 11 SprzedazWiersz = "
         "zgodne: second company: JPK_V7M of 11 Deklaracja = "
         "== drugi =="
         "zgodne: the change: register file = 1"
         "niezgodności: 0"
         "wszystko zgodne z rejestrem"
  UNEXPECTED "NIEZGODNE")
