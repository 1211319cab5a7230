# "Dodaj pozycję" of VAT-7K (12) opens the VAT register of the side (sales for the creditor,
# purchases for the debtor) to choose payments; the chosen payment becomes a position of its own
# under the generation log "Generacja pozycji VAT-ZD;", and the count of VAT-ZD sheets follows it;
# a register left without a choice adds nothing.
hyk_script_test(hyk_script_zd_dodaj_pozycje_7k12
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT zd_dodaj_pozycje_7k12.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 3 WHERE PON_GIDNumer = 9060 OR PON_Glowna = 9060"
      && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195"
  AFTER sql "SELECT 'pozycja ' || D.PED_Lp || ' ' || D.PED_NrFaktury || ' strona ' || D.PED_StronaWD || ' arkuszy ' || (SELECT printf('%.0f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 196) FROM HYK.PodElemDok D JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer WHERE Z.PON_Glowna = 9060"
  EXPECT "> press ?btnWZDDodajPlatnosc"
         "== Rejestr VAT   [<-S->]   Wszystkie rejestry sprzedaży [ListaRejestrVAT] =="
         "> 1: [~check020.ico] 0 | 2 | SPRZ | 18.06.2026"
         "> press ?Select"
         "--- system log: Generacja pozycji VAT-ZD;"
         "[I] FS-2/06/2026/1"
         "?bqWierzyciel list 1 rows"
         "| ELTECH | Łódź | 7251804372 | FS-2/06/2026 |"
         "> press ?btnWZDDodajPlatnosc"
         "== Rejestr VAT   [<-Z->]   Wszystkie rejestry zakupów [ListaRejestrVAT] =="
         "> close"
         "?bqWierzyciel list 0 rows"
         "> press ?Cli_Zapisz"
         "pozycja 1 FS-2/06/2026 strona 0 arkuszy 1"
  UNEXPECTED "[E]"
             "[2862]"
             "hyk:")
