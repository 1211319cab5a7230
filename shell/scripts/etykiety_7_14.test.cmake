# A stored VAT-7 (14) shows each box with its number and the text of its row as the form prints
# them: the header and sections A to D.1 on "Strona 1" (a row's two boxes share its text, a header
# box's text already holds its number), sections D.2 to H on "Strona 2"; with the refund requests
# asked for, the VAT-ZZ and VAT-ZT tabs show their fields beside their numbered prompts. Before, the
# boxes showed their numbers alone and the annex fields nothing.
hyk_script_test(hyk_script_etykiety_7_14
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT etykiety_7_14.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 15 AND PON_Rok = 2014 AND PON_Miesiac = 9"
  EXPECT "> select ?CurrentTab 2"
         "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
         "\"6. Urząd skarbowy, do którego adresowana jest deklaracja\""
         "?VAT7:Tekst_9 entry = 146893016  \"REGON\""
         "?VAT7:Liczba_58 spin = 200.00  \"10. 1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku\""
         "?VAT7:Liczba_192 spin = 0.00  \"29. 11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 28b ustawy\""
         "?VAT7:Liczba_66 spin = 6210.00  \"20. 6. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 22% albo 23%\""
         "?VAT7:Liczba_112 spin = 0.00  \"16. 4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 3% albo 5%\""
         "?VAT7:Liczba_70 spin = 6810.00  \"36. Razem podstawa opodatkowania/podatek należny\""
         "?VAT7:Liczba_117 spin = 0.00  \"38. Kwota podatku naliczonego wynikającego ze spisu z natury, o którym mowa w art. 113 ust. 5 ustawy\""
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_48 spin = 3123.00  \"40. 1. Nabycie towarów i usług zaliczanych u podatnika do środków trwałych\""
         "?VAT7:Liczba_94 spin = 1732.00  \"48. Kwota podatku podlegajacego wpłacie do urzędu skarbowego\""
         "?VAT7:Liczba_147 spin = 0.00 (disabled)  \"53. 60 dni\""
         "?VAT7:Liczba_99 spin = 0.00  \"55. Kwota do przeniesienia na następny okres rozliczeniowy\""
         "\"69. Data wypełnienia formularza\""
         "> select ?CurrentTab 7"
         "?VatZZ:WnioskowanaKwotaZw spin = 0.00  \"9. Wnioskowana kwota zwrotu:\""
         "?VatZZ:TrescUzasadnienia text =   \"10. Uzasadnienie wniosku:\""
         "> select ?CurrentTab 8"
         "?VatZT:TrescUzasadnienia text =   \"11. Uzasadnienie wniosku:\""
  UNEXPECTED "[8090]" "[E]")
