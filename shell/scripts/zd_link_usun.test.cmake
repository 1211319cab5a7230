# The VAT-7 (20) of November accepted: its notification is stored accepted by the same save; filed
# with the accepted return it is no draft again (no "Bufor" offered, no positions made) and its
# deletion is refused as its unlinking is.
hyk_script_test(hyk_script_zd_link_usun
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT zd_link_usun.txt
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/zd_link_akceptacja.txt" VAT7LISTA
  AFTER "${hyk_zd_link_status}"
  EXPECT "1: VAT-ZD |  | 2026.11 | 2 |  | Zaakceptowana"
         "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "?sStatus droplist = Zaakceptowana (Zaakceptowana | Zatwierdzona)"
         "?sDeklaracjaGlownaStatus entry = Zaakceptowana"
         "> select ?CurrentTab 2"
         "?btnPrzelczVATZD button \"\" (disabled)"
         "> press ?btnZDDel"
         "? [31023]"
         "! [30522] Deklaracja nadrzędna została zaakceptowana nie można odłączyć załącznika."
         "zawiadomienie 9019 status 1"
  UNEXPECTED "[E]")
