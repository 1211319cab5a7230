# The two box pages of VAT-7 (8) show each box with the text of its row on the printed form after
# its number (a row printed in two lines as one text), and section H with its printed numbers, one
# below the stored ones from the telephone on; boxes 57 and 58 with their two-line captions.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_8_etykiety.txt "select ?CurrentTab 2\nshow\nselect ?CurrentTab 3\nshow\n")
hyk_script_test(hyk_script_vat7_8_etykiety
  EXPORT VAT_7_8
  ARGS --podnag @ID@ --request 6 2005 11
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_8_etykiety.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 9"
  EXPECT "?VAT7:Tekst_1 entry = 525-249-86-34  \"1. Numer identyfikacyjny\""
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "?VAT7:Liczba_58 spin = 1300.00  \"20. 1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku\""
         "?VAT7:Liczba_70 spin = 5997.00  \"38. Razem podatek należny\""
         "> select ?CurrentTab 3"
         "\"53. Kwota do zwrotu na rachunek bankowy wskazany przez podatnika w zgłoszeniu identy fikacyjnym NIP-1 lub NIP-2\""
         "\"54. W tym: Kwota do zwrotu w terminie 180 dni\""
         "?VAT7:Liczba_142 spin = 0.00  \"57. Kwota podatku nalicz. od paliw silnik., oleju napęd. oraz gazu, który nie podlega odlicz. od podatku należnego zgodnie z art.88 ust.1 pkt 3 ustawy\""
         "?VAT7:Liczba_143 spin = 0.00  \"58. Kwota podatku VAT zapł. przy nabyciu, imporcie, najmie, dzierżawie lub leasingu pojazdów samochodowych, która nie stanowi podatku naliczonego\""
         "\"61. Imię\""
         "?VAT7:Tekst_135 entry = 22 555 01 12  \"63. Telefon kontaktowy\""
         "\"64. Data wypełnienia formularza\""
  UNEXPECTED "[E]")
