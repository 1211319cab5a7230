# The demo's 2018B correction of November 2017 opened by its export after its base was deleted: not
# accepted, stored in "Bufor" without payment lines.
hyk_script_test(hyk_script_vat7_korekta_bez_podstawy
  EXPORT VAT_7_17_2018B
  SCRIPT vat7_korekta_bez_podstawy.txt
  ARGS --podnag @ID@ --request 2 2017 11
  BEFORE sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2017 AND PON_Miesiac = 11 AND PON_Status = 1"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2017 AND PON_Miesiac = 11 AND PON_Status = 0"
  AFTER sql "SELECT 'status ' || PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = PON_GIDTyp AND TRP_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7 (17) 2018b [VAT_7_17_2018b] =="
         "> select ?sStatus Zaakceptowana"
         "! [2861] Deklaracja korygowana tą korektą została usunięta. Korektę można zaakceptować po jej przeliczeniu względem deklaracji złożonej za ten okres."
         "> show"
         "?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona)"
         "status 0 platnosci 0"
  UNEXPECTED "[8090]"
             "[E]")
