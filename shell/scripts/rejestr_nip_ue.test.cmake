# An EU contractor's NIP in the register file: the demo's year written and read back into a new
# company (rejestr_nip_ue.sh): field 19 holds the prefix once, the new cards are the demo's
# (prefix and bare number) and every month's VAT-UE positions of the EU contractors are the
# demo's. Then the file's question: "Nie" keeps the file that is there, "Tak" replaces it (with
# October's sales and purchases: its internal documents are the output VAT of acquisitions, which
# the file gives by their purchases' records).
hyk_script_test(hyk_rejestr_nip_ue
  RUNNER rejestr_nip_ue.sh
  ARGS @EXPECT@ @UNEXPECTED@
  TIMEOUT 600
  EXPECT "== plik =="
         "! [8094] Zapisano plik rejestru VAT: "
         "pole 19: KOVO,CZ26271315"
         "pole 19: MUELLER,DE814562397"
         "karta MUELLER DE 814562397"
         "karty zgodne: tak"
         "pozycje VAT-UE zgodne: tak"
         "== pytanie =="
         "? [8095] Plik "
         "vat_r.txt już istnieje. Czy zastąpić go?"
         "! [8096] Nic nie zapisano: plik "
         "po Nie: plik importu"
         "? [8095] Plik "
         "! [8094] Zapisano plik rejestru VAT: "
         "po Tak: SPRZ ZAKUP "
  UNEXPECTED "DEDE"
             "CZCZ"
             "pozycje VAT-UE demo: 0"
             "[E]")
