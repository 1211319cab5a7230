# The spreadsheet export's tax-date column follows the list's column rule, not the tab alone: on
# the VAT-7 tab only with the tax-date switch checked, never on the VAT-UE tab. The workbooks are
# read back cell by cell.
set(bez_daty "Numer | Rejestr | Data wyst/odpraw. | Data wpływu | Numer faktury | Numer dokumentu | Kontrahent Akronim | Kontrahent Miasto | Netto | Vat | Brutto")
hyk_script_test(hyk_script_rejestrvat_arkusz
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_arkusz.txt
  ARGS 0 0 0
  SHEETS @DIR@/vat7.xlsx @DIR@/vat7_bez_daty.xlsx @DIR@/vatue.xlsx
  EXPECT "arkusz vat7.xlsx: Numer | Rejestr | Data wyst/odpraw. | Data wpływu | Data powstania prawa do odliczenia | Numer faktury"
         "arkusz vat7.xlsx: 1 | SAD | 16.09.2026 | 17.09.2026 | 17.09.2026 | SAD-1/09/2026"
         "arkusz vat7_bez_daty.xlsx: ${bez_daty}\n"
         "arkusz vat7_bez_daty.xlsx: 1 | SAD | 16.09.2026 | 17.09.2026 | SAD-1/09/2026"
         "arkusz vatue.xlsx: ${bez_daty}\n"
  UNEXPECTED "[8090]" "[1002]" "brak pliku")
