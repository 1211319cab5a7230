# The VAT-7D (4) window shows the row texts its form prints beside the boxes of pages 1 and 2, as
# the quarterly VAT-7K of its generation does: section C in that form's words but the reverse
# charge's first line ("usłyg,"), box 48 of section D.1, the purchases and corrections of D.2 and
# D.3, and section E with the advances (the overpaid advances, the tax left to pay, the overpayment
# and its credit) and the refund terms; boxes 59 and 65 keep their numbers alone (before, every box
# from 20 to 71 showed its number alone: "20.", "48.", "61.", "69."). Nothing is written: box 61
# stays as stored.
hyk_script_test(hyk_script_vat7d_4_wiersze
  EXPORT VAT_7
  SCRIPT vat7d_4_wiersze.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 4"
  AFTER sql "SELECT 'pozycja 173 ' || POE_Pozycja || ' ' || POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 173"
  EXPECT "> select ?CurrentTab 2"
         "?VAT7:Liczba_58 spin = 5400.00  \"20. 1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku\""
         "?VAT7:Liczba_63 spin = 17500.00  \"27. 5. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 7% albo 8%\""
         "?VAT7:Liczba_138 spin = 0.00  \"41. 12. Dostawa towarów oraz świadczenie usłyg, dla których podatnikiem jest nabywca (poz.42 wypełnia tylko nabywca)\""
         "?VAT7:Liczba_70 spin = 21485.00  \"46. Razem podstawa opodatkowania/podatek należny\""
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_29 spin = 31900.00  \"47. Kwota nadwyżki z poprzedniej deklaracji\""
         "?VAT7:Liczba_117 spin = 0.00  \"48. Kwota podatku naliczonego wynikającego ze spisu z natury, o którym mowa w art. 113 ust. 5 ustawy\""
         "?VAT7:Liczba_52 spin = 7130.00  \"52. 2. Nabycie towarów i usług pozostałych\""
         "?VAT7:Liczba_94 spin = 0.00  \"58. Kwota podatku podlegajacego wpłacie do urzędu skarbowego\""
         "?VAT7:Liczba_171 spin = 0.00 (read-only)  \"59.\""
         "?VAT7:Liczba_172 spin = 0.00 (read-only)  \"60. Kwota nadpłaconych zaliczek w poprzednich okresach rozliczeniowych\""
         "?VAT7:Liczba_173 spin = 0.00 (read-only)  \"61. Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu skarbowego a sumą wpłaconych zaliczek\""
         "?VAT7:Liczba_174 spin = 0.00 (read-only)  \"62. Nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu\""
         "?VAT7:Liczba_151 option = 0  \"63. Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych\""
         "?VAT7:Liczba_96 spin = 0.00  \"65.\""
         "?VAT7:Liczba_97 spin = 26092.00  \"66. Nadwyżka podatku naliczonego nad należnym\""
         "?VAT7:Liczba_150 spin = 0.00  \"68. Kwota do zwrotu w terminie 25 dni\""
         "?VAT7:Liczba_140 spin = 0.00  \"70. 180 dni\""
         "?VAT7:Liczba_147 spin = 0.00  \"69. 60 dni\""
         "?VAT7:Liczba_99 spin = 26092.00  \"71. Kwota do przeniesienia na następny okres rozliczeniowy\""
         "pozycja 173 61 0"
  UNEXPECTED "\"20.\"" "\"41.\"" "\"48.\"" "\"60.\"" "\"61.\"" "\"66.\"" "\"69.\"" "\"71.\"" "[E]" "hyk:")
