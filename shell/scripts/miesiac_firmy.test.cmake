# A company's month from an empty company to every file, each reconciled with the register by the
# runner's own queries (miesiac_firmy.sh says what with what): domestic sales at every rate, exempt
# and at 0 %, an export, an intra-EU supply, a correction invoice, purchases of goods and of a fixed
# asset, an intra-EU acquisition and services bought in the EU and outside it, a July invoice still
# unpaid 90 days after its due date (its bad-debt relief: the VAT-ZD with the declaration and its
# correction document in the register), and a purchase that comes after the VAT-7 was filed (the
# data's last line: the correction declaration) (miesiac_firmy.dane); then the month made again
# with one register line changed.
hyk_script_test(hyk_miesiac_firmy
  RUNNER miesiac_firmy.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/miesiac_firmy.dane
       ${CMAKE_SOURCE_DIR}
       @EXPECT@
       @UNEXPECTED@
  TIMEOUT 600
  EXPECT "== pierwszy =="
         "zgodne: VAT-7 (20) passes its schema"
         "zgodne: JPK_V7M of 11 passes its schema"
         "zgodne: VAT-7 (20) P_70 (VAT-ZD) = 1"
         "zgodne: VAT-ZD positions (NIP, number, dates, net, VAT) = 7792000001 7/FS/M 2026-07-01 2026-08-15 1000 230"
         "zgodne: VAT-7 (20) correction: CelZlozenia = 2"
         "zgodne: VAT-7 (20) correction: P_46 less the filed one's = 92"
         "zgodne: JPK P_68 = VAT-ZD P_10 taken back = -1000"
         "zgodne: JPK P_69 = VAT-ZD P_11 taken back = -230"
         "zgodne: JPK rows of a bad-debt correction = 1"
         "zgodne: JPK_V7M of 11: the taxpayer's NIP = 5252498634"
         "== drugi =="
         "zgodne: the change: register file = 1"
         "niezgodności: 0"
         "wszystko zgodne z rejestrem"
  UNEXPECTED "NIEZGODNE")
