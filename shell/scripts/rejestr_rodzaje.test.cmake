# The register file keeps each purchase line's kind: the sample's purchases of 2016 written by the
# register window (goods, services and fixed assets; FV/2016/12/0517 and ELT/09/2016/117 each with a
# line of services and one of goods, written one record a kind) and read into a new quarterly
# company come back line by line with their kinds, and that company's VAT-7D (8) of the fourth
# quarter of 2016 equals the sample's box by box: fixed assets 43/44 12000/2760, the other
# purchases 45/46 6800/1444.
# What each company holds: its lines' kinds and its boxes.
set(rodzaje_firmy
    "linia ELT/09/2016/117 23.0% rodzaj 1 4000.00 920.00"
    "linia ELT/09/2016/117 8.0% rodzaj 5 1000.00 80.00"
    "linia ELT/11/2016/342 23.0% rodzaj 3 12000.00 2760.00"
    "linia FV/2016/12/0517 23.0% rodzaj 5 3500.00 805.00"
    "linia FV/2016/12/0517 8.0% rodzaj 1 800.00 64.00"
    "pole 43 = 12000.00" "pole 44 = 2760.00" "pole 45 = 6800.00" "pole 46 = 1444.00")
hyk_script_test(hyk_rejestr_rodzaje
  RUNNER rejestr_rodzaje.sh
  ARGS @EXPECT@ @UNEXPECTED@
  EXPECT "[8094] Zapisano plik rejestru VAT: ./vat_r.txt (dokumentów: 8)."
         "Zaimportowano dokumentów: 8. Pominięto rekordów: 0. Pominięto dokumentów już zapisanych w rejestrze: 0."
         "== pierwsza =="
         ${rodzaje_firmy}
         "== druga =="
         ${rodzaje_firmy}
         "the second company equals the first"
  UNEXPECTED "[E]" "[8090]")
