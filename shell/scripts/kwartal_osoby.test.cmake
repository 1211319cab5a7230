# A natural person's quarter (the fourth of 2026) from an empty company made a natural person as
# the README says, through the same runner as a company's month (miesiac_firmy.sh, its `kwartal`
# period): the register of kwartal_osoby.dane spread over the three months (sales at every rate,
# exempt, at 0 %, an export, intra-EU supplies to two countries, a correction invoice, purchases of
# goods and of a fixed asset, intra-EU acquisitions and services bought in the EU and outside it, a
# July invoice still unpaid 90 days after its due date: its bad-debt relief, and a December purchase
# that comes after the VAT-7K was filed: the correction declaration; the stock-taking tax typed on
# both the VAT-7K's box 36 and December's JPK_V7K's P_33), the quarter's VAT-7K (14)
# reconciled with the register's sums over the quarter, its VAT-ZD with the unpaid invoice, each
# month's VAT-UE (5) and JPK_V7K with that month's documents, the declaration part in December's
# JPK_V7K alone and equal to the VAT-7K's correction, every file's taxpayer the person of the
# company's row; each month's register file read into a second new company that takes the same
# steps gives the same VAT-7K and JPK_V7K there (its relief once); then the quarter made again with
# one register line of October changed. The correction's "Generuj korektę VAT", after the relief,
# makes no second document of the invoice. Run twice: with the relief's correction document dated
# the quarter's last day (the form's default) and dated 30 November, when November's file carries
# its row and December's declaration part still takes the quarter's relief (P_68, P_69).
# The register file that leaves the relief's correction document out names the year of the file
# that carries its invoice.
# Each case: the test's name suffix|the correction date typed|the month of the relief's document.
foreach(przypadek IN ITEMS "||12" "_ulga_listopada|30.11.2026|11")
  hyk_case("${przypadek}" nazwa data_korekty m)
  hyk_script_test(hyk_kwartal_osoby${nazwa}
    RUNNER miesiac_firmy.sh
    ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/kwartal_osoby.dane
         ${CMAKE_SOURCE_DIR}
         @EXPECT@
         @UNEXPECTED@
         kwartal
         "${data_korekty}"
    TIMEOUT 900
    EXPECT "register file of ${m}: ! [2862] Dokument KZDS-1/${m}/2026 (FS-7/07/2026/M) pominięty w pliku rejestru: dokument korekty ulgi na złe długi"
           "deklaracja z załącznikiem VAT-ZD, gdy ta firma wczyta też plik rejestru roku 2026 z fakturą, której ulga dotyczy"
           "register file of 12: ! [2862] Dokumenty pominięte w pliku rejestru (2): FW-1/12/2026 (INV-12-5), FW-2/12/2026 (WNT/12/6): "
           "== pierwszy =="
           "zgodne: VAT-7K (14) passes its schema"
           "zgodne: JPK_V7K of 10 passes its schema"
           "zgodne: JPK_V7K of 12 passes its schema"
           "zgodne: VAT-7K (14) P_70 (VAT-ZD) = 1"
           "zgodne: VAT-ZD positions (NIP, number, dates, net, VAT) = 7792000001 7/FS/M 2026-07-01 2026-07-15 1000 230"
           "zgodne: VAT-7K (14) correction: CelZlozenia = 2"
           "zgodne: VAT-7K (14) correction: P_46 less the filed one's = 92"
           "zgodne: VAT-7K (14): the correction's VAT-ZD relieves again = 0"
           "zgodne: VAT-7K (14): the correction's VAT-ZD names the payments relieved = 1"
           "zgodne: VAT-7K (14) quarter = 4"
           "zgodne: JPK P_33 = VAT-7 P_36 = 3000"
           "zgodne: JPK P_68 = VAT-ZD P_10 taken back = -1000"
           "zgodne: JPK P_69 = VAT-ZD P_11 taken back = -230"
           "zgodne: JPK_V7K of 10: declaration parts = 0"
           "zgodne: JPK_V7K of 10: birth date = 1980-05-17"
           "-- pierwszy: ${m} --"
           "zgodne: JPK rows of a bad-debt correction = 1"
           "zgodne: VAT-UE of 12: positions = 1 FR 40303265045 700"
           "zgodne: second company: the relief's positions in its correction declaration = "
           "zgodne: second company: the correction's VAT-ZD relieves again = 0"
           "zgodne: second company: VAT-7K (14) boxes = P_10=300 "
           "zgodne: second company: JPK_V7K of 10 SprzedazWiersz = "
           "zgodne: second company: JPK_V7K of 12 Deklaracja = "
           "== drugi =="
           "zgodne: the change: JPK_V7K of 12 P_19 = 100"
           "zgodne: the change: register file = 1"
           "niezgodności: 0"
           "wszystko zgodne z rejestrem"
    UNEXPECTED "NIEZGODNE")
endforeach()
