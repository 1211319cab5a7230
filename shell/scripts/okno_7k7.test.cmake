# The VAT-7K (7) window prints the rows of its form beside the boxes and names its controls as the
# form does: the taxpayer kind "nie będący", "Wprowadził" without a colon, the pre-posting buttons
# "Nowy" and "Karta", the VAT correction button "VAT", and the rows of the VAT-ZZ and VAT-ZT pages.
# The sample's VAT-7K (7) of the first quarter of 2013, accepted, put back to "Bufor" and saved as a
# correction asking for both refunds: the stored annexes follow its three answers.
hyk_script_test(hyk_script_okno_7k7
  EXPORT VAT_7
  SCRIPT okno_7k7.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 7 AND PON_Rok = 2013 AND PON_Miesiac = 1"
  AFTER sql "SELECT 'status ' || PON_Status || ' zalaczniki ' || (SELECT group_concat(PON_GIDTyp, ',') FROM (SELECT PON_GIDTyp FROM HYK.PodNag Z WHERE Z.PON_Glowna = P.PON_GIDNumer ORDER BY PON_GIDTyp)) FROM HYK.PodNag P WHERE PON_GIDNumer = @ID@"
  EXPECT "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "> select ?CurrentTab 2"
         "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
         "?VAT7:Tekst_4 spin = 01 (disabled)  \"4. Kwartał\""
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "?VAT7:Tekst_9 entry = 146893016  \"REGON\""
         "?VAT7:Tekst_157 entry =  (disabled)  \"9. Nazwisko\""
         "\"10. Kraj\""
         "?VAT7:Tekst_16 entry = MAZOWIECKIE  \"11. Województwo\""
         "?VAT7:Liczba_58 spin = 5400.00  \"20. 1. Dostawa towarów oraz świadczenie usług na teryt. kraju zwolniona od podatku\""
         "?VAT7:Liczba_111 spin = 1500.00  \"25. 4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką odpowiednio 3% albo 5%\""
         "?VAT7:Liczba_70 spin = 21485.00  \"46. Razem podstawa opodatkowania/podatek należny\""
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_29 spin = 31900.00  \"47. Kwota nadwyżki z poprzedniej deklaracji\""
         "?VAT7:Liczba_147 spin = 0.00  \"63. 60 dni\""
         "\"79. Data wypełnienia formularza\""
         "> select ?CurrentTab 5"
         "?Insert button \"Nowy\""
         "?Change button \"Karta\" (disabled)"
         "> select ?CurrentTab 9"
         "?btnWZDGenerujKorVat button \"VAT\""
         "> select ?CurrentTab 7"
         "?VatZZ:WnioskowanaKwotaZw spin = 0.00  \"9. Wnioskowana kwota zwrotu:\""
         "?VatZZ:TrescUzasadnienia text =   \"10. Uzasadnienie wniosku:\""
         "> select ?CurrentTab 8"
         "?VatZT:TrescUzasadnienia text =   \"11. Uzasadnienie wniosku:\""
         "status 0 zalaczniki 2769,2770,2771,7714"
  UNEXPECTED "[E]"
             "niebędący"
             "Generuj korektę VAT"
             "\"Wprowadził:\"")
