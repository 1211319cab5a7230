# The text boxes that open a section of the oldest forms' first page (the tax office, the full
# name, the country, the register's name on VAT-7 (4)) read their number with their label, as every
# other box does, though a section heading stands over their prompt; on VAT-7 (6a) box 20a of row 2a,
# stored under row 2's number, reads its own number, not its row's. The sample's declaration of
# each version opened for a change and closed unchanged.
set(_etykiety_vat_7_4 "\"4. Miesiąc - rok\"" "\"5. Urząd skarbowy, do którego adresowana jest deklaracja\""
    "\"7. Nazwa pełna / Nazwisko, pierwsze imię, drugie imię\"" "\"11. Nazwa organu rejestrowego\""
    "\"15. Kraj\"")
set(_etykiety_vat_7_6 "\"6. Urząd skarbowy, do którego adresowana jest deklaracja\""
    "\"8. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia\"" "\"9. Kraj\"")
set(_etykiety_vat_7_6a ${_etykiety_vat_7_6} "?VAT7:Liczba_119 spin = 0  \"20a.\"")
set(_etykiety_vat_7_7 ${_etykiety_vat_7_6})
# Each case: export | declaration | year | month.
foreach(przypadek IN ITEMS "VAT_7_4|9082|2002|6" "VAT_7_6|9083|2003|6" "VAT_7_6A|9084|2003|11" "VAT_7_7|9085|2004|3")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 id)
  list(GET przypadek 2 rok)
  list(GET przypadek 3 miesiac)
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_etykiety_pol_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 2 ${rok} ${miesiac}
    SCRIPT etykiety_pol_starsze.txt
    EXPECT "> show" ${_etykiety_${nazwa}}
    UNEXPECTED "[E]" "hyk:")
endforeach()
