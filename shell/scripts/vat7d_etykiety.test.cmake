# A stored VAT-7D (8) shows each box with its number and the text of its row as the form prints
# them: the header and section C on "Strona 1" (a row's two boxes share its text, a header box's
# text already holds its number), sections D to H on "Strona 2", and the advance grid's amounts
# beside their row's text (codes the form numbers nowhere).
hyk_script_test(hyk_script_vat7d_etykiety
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7d_etykiety.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Rok = 2016 AND PON_Miesiac = 4"
  EXPECT "> select ?CurrentTab 2"
         "\"1. Numer identyfikacyjny\""
         "\"6. Urząd skarbowy, do którego adresowana jest deklaracja\""
         "\"10. 1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku\""
         "\"15. 4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 5%\""
         "\"16. 4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 5%\""
         "\"41. Razem podstawa opodatkowania/podatek należny\""
         "\"42. Kwota nadwyżki z poprzedniej deklaracji\""
         "> select ?CurrentTab 3"
         "\"51. Razem kwota podatku naliczonego do odliczenia\""
         "\"57. Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do urzędu skarbowego a sumą zaliczek wpłaconych\""
         "\"65. 60 dni\""
         "\"81. Data wypełnienia formularza\""
         "> select ?CurrentTab 6"
         "?VAT7:Liczba_165 spin"
         "\"Proponowane zaliczki na podstawie danych z zaakceptowanych deklaracji"
         "?VAT7:Liczba_178 spin"
         "\"Do zapłaty:\""
  UNEXPECTED "[8090]" "[1012]")
