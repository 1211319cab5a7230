# A new VAT-7 (20) made in its form from the declaration list: computed, accepted and saved.
hyk_script_test(hyk_script_vat7_20
  EXPORT VAT7LISTA
  SCRIPT vat7_20.txt
  EXPECT "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "?sUrzad entry = US W-wa Śródmieście"
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Zaakceptowana (Bufor | Zaakceptowana | Zatwierdzona)"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> press ?lFiltrMiesiac"
         "| Zaakceptowana | 20"
         "| Zaakceptowana | 20"
  UNEXPECTED "[8090]"
             "[E]")
