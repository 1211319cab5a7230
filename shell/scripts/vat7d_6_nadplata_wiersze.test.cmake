# The VAT-7D (6) window shows the row texts of its boxes 53 to 55 (the overpaid advances of earlier
# periods, the tax left to pay and the overpayment), of the refund terms 61 to 63 and of the
# signature's boxes 75, 76, 78 and 79 beside their numbers, as its form prints them; boxes 52 and 57
# keep their numbers alone (before, those boxes showed their numbers alone: "53.", "61.", "75.").
# Nothing is written: box 54 stays as stored.
hyk_script_test(hyk_script_vat7d_6_nadplata_wiersze
  EXPORT VAT_7
  SCRIPT vat7d_6_nadplata_wiersze.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 6"
  AFTER sql "SELECT 'pozycja 173 ' || POE_Pozycja || ' ' || POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 173"
  EXPECT "> select ?CurrentTab 3"
         "?VAT7:Liczba_171 spin = 0.00 (read-only)  \"52.\""
         "?VAT7:Liczba_172 spin = 0.00 (read-only)  \"53. Kwota nadpłaconych zaliczek w poprzednich okresach rozliczeniowych\""
         "?VAT7:Liczba_173 spin = 1435.00 (read-only)  \"54. Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu skarbowego a sumą zaliczek wpłaconych\""
         "?VAT7:Liczba_174 spin = 0.00 (read-only)  \"55. Nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu skarbowego\""
         "?VAT7:Liczba_175 spin = 0.00 (disabled)  \"57.\""
         "?VAT7:Liczba_150 spin = 0.00 (disabled)  \"61. Kwota do zwrotu w terminie 25 dni\""
         "?VAT7:Liczba_140 spin = 0.00 (disabled)  \"63. 180 dni\""
         "?VAT7:Liczba_147 spin = 0.00 (disabled)  \"62. 60 dni\""
         "?VAT7:Tekst_100 entry = Anna  \"75. Imię\""
         "?VAT7:Tekst_101 entry = Nowak  \"76. Nazwisko\""
         "?VAT7:Tekst_135 entry = 22 555 01 12  \"78. Telefon kontaktowy\""
         "\"79. Data wypełnienia formularza\""
         "?VAT7:Tekst_4 spin = 04 (disabled)  \"4. Kwartał\""
         "pozycja 173 54 1435"
  UNEXPECTED "\"53.\"" "\"54.\"" "\"55.\"" "\"61.\"" "\"62.\"" "\"63.\"" "\"75.\"" "\"79.\"" "[E]" "hyk:")
