# The VAT-7 (20) of November accepted: its notification is stored accepted by the same save; filed
# with the accepted return it is no draft again (no "Bufor" offered, no positions made) and its
# deletion is refused as its unlinking is.
hyk_script_test(hyk_script_zd_link_akceptacja
  EXPORT VAT7LISTA
  SCRIPT zd_link_akceptacja.txt
  AFTER "${hyk_zd_link_status}"
  EXPECT "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Zaakceptowana"
         "> press ?VatZDTab"
         "?sZDStatus droplist = Zaakceptowana"
         "> press ?Cli_Zapisz"
         "| 2026.11 | @TODAY@ | Zaakceptowana | 20"
         "zawiadomienie 9019 status 1"
  UNEXPECTED "[E]"
             "status 0")
