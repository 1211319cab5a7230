# The register file keeps each document on one line and each letter the code page holds: a
# contractor name broken by CR LF is written with a blank (the 2862 warning names the document)
# and read back whole by the import, a town written decomposed keeps its "ń"; the whole register
# of one side by its marker writes that side only.
hyk_script_test(hyk_rejestr_plik_tekstow
  RUNNER rejestr_plik_tekstow.sh
  ARGS @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "== zakupy =="
         "! [2862] Dokument "
         "koniec wiersza lub znak sterujący w tekście zapisano jako spację"
         "! [8094] Zapisano plik rejestru VAT: "
         "wiersze pliku: 2"
         "Zaimportowano dokumentów: 2. Pominięto rekordów: 0."
         "kontrahent [Budmax S.A.] [Poznań] 6"
         "== <-Z-> =="
         "rejestry: ZAKUP "
         "== <-S-> =="
         "rejestry: SPRZ "
  UNEXPECTED "niezamknięty cudzysłów"
             "znaki spoza strony kodowej Mazovia"
             "[E]")
