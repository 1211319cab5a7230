# The VAT-7D (5) window names each box by its number and its row's text, as the form prints them:
# page 1 as VAT-7 (14)'s with the quarter in box 4, section E with the advances and the overpayment
# in this edition's words, the signature's boxes 72 to 76 and the advances grid (before, the boxes
# showed their numbers alone: "48.", "72."). Nothing is written: item 94 stays as stored.
hyk_script_test(hyk_script_vat7d_5_wiersze
  EXPORT VAT_7
  SCRIPT vat7d_5_wiersze.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 5"
  AFTER sql "SELECT 'pozycja 94 ' || POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 94"
  EXPECT "> select ?CurrentTab 2"
         "?VAT7:Tekst_4 spin = 02 (disabled)  \"4. Kwartał\""
         "?VAT7:Liczba_58 spin = 1000.00  \"10. 1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku\""
         "?VAT7:Liczba_29 spin = 26092.00  \"37. Kwota nadwyżki z poprzedniej deklaracji\""
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_47 spin = 14000.00  \"39. 1. Nabycie towarów i usług zaliczanych u podatnika do środków trwałych\""
         "?VAT7:Liczba_73 spin = 30462.00  \"45. Razem kwota podatku naliczonego do odliczenia\""
         "?VAT7:Liczba_94 spin = 0.00  \"48. Kwota podatku podlegajacego wpłacie do urzędu skarbowego\""
         "\"49. Suma zaliczek na podatek wpłaconych w kwartale, którego deklaracja dotyczy\""
         "\"51. Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu skarbowego a sumą wpłaconych zaliczek\""
         "\"52. Nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu\""
         "?VAT7:Liczba_151 option = 0  \"53. Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych\""
         "?VAT7:Liczba_150 spin = 0.00  \"58. Kwota do zwrotu w terminie 25 dni\""
         "?VAT7:Liczba_140 spin = 0.00  \"60. 180 dni\""
         "?VAT7:Liczba_147 spin = 0.00  \"59. 60 dni\""
         "?VAT7:Liczba_99 spin = 24152.00  \"61. Kwota do przeniesienia na następny okres rozliczeniowy\""
         "?VAT7:Tekst_100 entry = Anna  \"72. Imię\""
         "?VAT7:Tekst_135 entry = 22 555 01 12  \"75. Telefon kontaktowy\""
         "\"76. Data wypełnienia formularza\""
         "> press ?ZaliczkiTab"
         "?VAT7:Liczba_167 spin = 0.00 (read-only)  \"Proponowane zaliczki na podstawie danych z bieżącego kwartału rozliczeniowego\""
         "?VAT7:Liczba_169 spin = 0.00 (disabled)  \"Do zapłaty:\""
         "pozycja 94 48"
  UNEXPECTED "\"48.\"" "\"72.\"" "[E]" "hyk:")
