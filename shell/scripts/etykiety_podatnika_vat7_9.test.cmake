# VAT-7 (9)'s head and taxpayer fields carry the texts of their rows: the tax number, the month and
# the year by their rows, and the surname's entry not named by the full name's row, which stands
# before it on this window (it has no REGON between them). The sample's VAT-7 (9) opened for a
# change and made a person's return, closed unsaved.
hyk_script_test(hyk_script_etykiety_podatnika_vat7_9
  EXPORT VAT_7
  ARGS --podnag 9087 --request 2
  SCRIPT etykiety_podatnika_vat7_9.txt
  EXPECT "> press ?Option1:Radio2" "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
         "?VAT7:Tekst_4 spin = 11 (disabled)  \"4. Miesiąc\"" "?VAT7:Tekst_109 spin = 2008 (disabled)  \"5. Rok\""
         "?VAT7:Tekst_157 entry =   \"9. Nazwisko\"" "?VAT7:Tekst_158 entry =   \"Imię\""
         "?VAT7:Tekst_159 entry =   \"Data urodzenia\"" "\"9. Nazwa pełna\""
  UNEXPECTED "[E]" "hyk:")
