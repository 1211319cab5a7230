# A new VAT-7K (14) made in its form from the declaration list: the quarter computed, accepted with
# the payment of box 54 due the 25th of the month after the quarter, and saved.
hyk_script_test(hyk_script_vat7k_14
  EXPORT VAT7LISTA
  SCRIPT vat7k_14.txt
  AFTER sql "SELECT 'platnosc termin ' || (strftime('%m-%d', date(T.TRP_Termin - 36163 + 2415021)) = printf('%02d-25', (3 * P.PON_Miesiac) % 12 + 1)) || ' kwota ' || (T.TRP_Kwota = E.POE_KwotaL AND T.TRP_Typ = 1) FROM HYK.PodNag P JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 94 WHERE P.PON_GIDTyp = 7696 AND P.PON_Status = 1"
  EXPECT "> menu VAT7K14"
         "== Deklaracja VAT-7K (14) [VAT_7K_14] =="
         "?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona)"
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Zaakceptowana"
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_94 spin = "
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "| Zaakceptowana | 14"
         "> press ?Change"
         "== Deklaracja VAT-7K (14) [VAT_7K_14] =="
         "?PON:Miesiac spin = 3"
         "?sStatus droplist = Anulowana"
         "> close"
         "== Deklaracje [VAT7Lista] =="
         "platnosc termin 1 kwota 1"
  UNEXPECTED "[8090]"
             "[E]"
             "?VAT7:Liczba_94 spin = 0.00")
