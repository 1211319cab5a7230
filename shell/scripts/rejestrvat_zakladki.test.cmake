# Each tab forces its own filters while it is selected and gives the user's back when left; the
# date tabs offer the registers of their side only.
hyk_script_test(hyk_script_rejestrvat_zakladki
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_zakladki.txt
  ARGS 0 0 0
  EXPECT "> select ?DeklVat7 Nie"
         "?BrowseQueue list 0 rows"
         "?DeklVat7 droplist = Nie (Nieistotne | Tak | Nie)  \"Deklaracja VAT-7:\""
         "> select ?CurrentTab 4"
         "?BrowseQueue list 3 rows"
         "?DeklVat7 droplist = Tak (Nieistotne | Tak | Nie) (disabled)"
         "?OdliczenieVAT droplist = Tak/Warunkowo"
         "> select ?CurrentTab 1"
         "?BrowseQueue list 0 rows"
         "?DeklVat7 droplist = Nie (Nieistotne | Tak | Nie)  \"Deklaracja VAT-7:\""
         "> select ?CurrentTab 5"
         "?KrajoweZagraniczne option = 2"
         "?KrajoweZagraniczne:Wszystkie = 0 \"Wszystkie\" (disabled)"
         "?KrajoweZagraniczne:Krajowe = 1 \"Krajowe\" (disabled)"
         "?KrajoweZagraniczne:WewnatrzwspInneZagr = 3 \"Zagraniczne\" (disabled)"
         "?KrajoweZagraniczne:InneZagr = 4 \"Inne zagraniczne\" (disabled)"
         "?DeklVatUE droplist = Tak (Nieistotne | Tak | Nie) (disabled)"
         "> select ?CurrentTab 1"
         "?KrajoweZagraniczne option = 0"
         "?DeklVatUE droplist = Nieistotne (Nieistotne | Tak | Nie)  \"Inf. podsumowujące:\""
         "> select ?CurrentTab 2"
         "?BrowseQueue list 4 rows"
         "?Rejestr droplist = <-S-> (<-S-> | SPRZ | WEWN)")
