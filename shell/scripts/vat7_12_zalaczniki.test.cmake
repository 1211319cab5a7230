# The annexes of VAT-7 (12) follow the period of their declaration. The sample's declaration of
# December 2012 saved as a correction asking for both refunds (with an ORD-ZU, a VAT-ZZ and a VAT-ZT)
# and moved then to November 2012, where an ORD-ZU of another return already holds number 1: each
# annex moves with it and is numbered in its own tax kind's sequence of the new month, the ORD-ZU
# taking number 2, the VAT-ZZ and VAT-ZT number 1.
hyk_script_test(hyk_script_vat7_12_zalaczniki_okres
  EXPORT VAT_7_12
  SCRIPT vat7_12_zalaczniki_okres.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE --script ${CMAKE_SOURCE_DIR}/shell/scripts/zalaczniki_rodzaje_17.txt --podnag 9072 --request 2 VAT_7_12 2012 12
      && sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status, PON_Glowna) VALUES (2769, 1, 9990, 19, 2012, 11, 2, 1, 0, 9991)"
  AFTER sql "SELECT 'zalacznik ' || PON_GIDTyp || ' podatek ' || PON_TypPodatku || ' wersja ' || PON_Wersja || ' nr ' || PON_Numer || ' okres ' || PON_Rok || '.' || PON_Miesiac || ' [' || PON_TrescUzasadnienia || ']' FROM HYK.PodNag WHERE PON_Glowna = 9072 ORDER BY 1"
  EXPECT "> press ?Cli_Zapisz"
         "zalacznik 2769 podatek 19 wersja 2 nr 2 okres 2012.11 [Korekta omyłki]"
         "zalacznik 2770 podatek 20 wersja 5 nr 1 okres 2012.11 [Zwrot nadwyżki]"
         "zalacznik 2771 podatek 21 wersja 5 nr 1 okres 2012.11 [Zwrot w 25 dni]"
  UNEXPECTED "[E]" "hyk:")
# Opened again, the annexes' pages show what was saved: reason 4 joined back from its two items into
# the list's fourth entry, the requested amount and both justifications; closing asks nothing.
hyk_script_test(hyk_script_vat7_12_zalaczniki_wczytanie
  EXPORT VAT_7_12
  SCRIPT vat7_12_zalaczniki_wczytanie.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE --script ${CMAKE_SOURCE_DIR}/shell/scripts/zalaczniki_rodzaje_17.txt --podnag 9072 --request 2 VAT_7_12 2012 12
  EXPECT "?VatZZ:sPowodZwrotu droplist = 4. w innych przypadkach niż wymienione w pkt. 1 - 3, jeżeli wniosek o zwrot składany jest zgodnie z przepisami o podatku od towarów i usług, wraz z deklaracją podatkową, a kwota wnioskowanego zwrotu stanowi kwotę podatku naliczonego lub kwotę różnicy podatku, wynikającą z tej deklaracji ("
         "?VatZZ:WnioskowanaKwotaZw spin = 150.00"
         "?VatZZ:TrescUzasadnienia text = Zwrot nadwyżki"
         "?OrdZU:TrescUzasadnienia text = Korekta omyłki"
         "> close"
  UNEXPECTED "[E]" "hyk:" "? [")
# Each annex's header is the main declaration's as just written, less what only the main one carries:
# the ratio and its estimate mark, the indicator and the computation date cleared, the time stamp, the
# tax office and the operators who entered and changed it the main one's, its status shared.
hyk_script_test(hyk_script_vat7_12_zalaczniki_naglowek
  EXPORT VAT_7_12
  SCRIPT zalaczniki_rodzaje_17.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "UPDATE HYK.PodNag SET PON_Szacunkowy = 1, PON_StrukturaSprzedazy = 55 WHERE PON_GIDNumer = 9072"
  AFTER sql "SELECT 'zalacznik ' || Z.PON_GIDTyp || ': struktura ' || Z.PON_Szacunkowy || '/' || printf('%.2f', Z.PON_StrukturaSprzedazy) || '/' || Z.PON_WskaznikStruktury || ' obliczono ' || Z.PON_DataObliczenia || ' zaksiegowano ' || Z.PON_Zaksiegowano || ' schemat ' || Z.PON_SchematNumer || ' jak glowna ' || (Z.PON_TStamp = G.PON_TStamp AND Z.PON_USNumer = G.PON_USNumer AND Z.PON_OpeWprNumer = G.PON_OpeWprNumer AND Z.PON_OpeModNumer = G.PON_OpeModNumer AND Z.PON_Status = G.PON_Status) || ' glowna ' || G.PON_Szacunkowy || '/' || printf('%.2f', G.PON_StrukturaSprzedazy) FROM HYK.PodNag Z JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE Z.PON_Glowna = 9072 ORDER BY 1"
  EXPECT "> press ?Cli_Zapisz"
         "zalacznik 2769: struktura 0/0.00/0 obliczono 0 zaksiegowano 0 schemat 0 jak glowna 1 glowna 1/55.00"
         "zalacznik 2770: struktura 0/0.00/0 obliczono 0 zaksiegowano 0 schemat 0 jak glowna 1 glowna 1/55.00"
         "zalacznik 2771: struktura 0/0.00/0 obliczono 0 zaksiegowano 0 schemat 0 jak glowna 1 glowna 1/55.00"
  UNEXPECTED "[E]" "hyk:")
