# VAT-7 (19) shows its VAT-ZD status as "Zaakceptowana" for any status code but 0: a VAT-ZD
# notification linked to the declaration and approved (status 2) in its own window is accepted on
# the declaration's VAT-ZD tab too, so its positions can no longer be generated, added or deleted
# there. A new December 2026 VAT-7 (19) is saved and the demo's approved notification (9008) is
# linked to it.
hyk_script_test(hyk_script_zawiadomienie_zatwierdzone_7_19
  EXPORT VAT_7_19
  SCRIPT zawiadomienie_zatwierdzone_7_19.txt
  ARGS --podnag @ID@ --request 2 2026 12
  BEFORE --script ${CMAKE_SOURCE_DIR}/shell/scripts/nowa_nadwyzka_przeniesiona.txt --request 1 VAT_7_19 2026 12
         && sql "UPDATE HYK.PodNag SET PON_Glowna = (SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 20), PON_Rok = 2026, PON_Miesiac = 12 WHERE PON_GIDTyp = 7714 AND PON_GIDNumer = 9008 AND PON_Wersja = 2 AND PON_Status = 2"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 20 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  AFTER sql "SELECT 'zawiadomienie ' || PON_Status || ' glowna ' || (PON_Glowna = @ID@) FROM HYK.PodNag WHERE PON_GIDNumer = 9008"
  EXPECT "> select ?CurrentTab 10"
         "?btnPrzelczVATZD button \"Generuj pozycje\" (disabled)"
         "?btnWZDDodajPlatnosc button \"Dodaj pozycję\" (disabled)"
         "?sZDStatus droplist = Zaakceptowana (Bufor | Zaakceptowana) (disabled)"
         "zawiadomienie 2 glowna 1"
  UNEXPECTED "[E]")
