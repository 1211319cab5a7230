# A VAT-7K (14) opened for view keeps its status list open, but a view writes nothing: a status chosen
# there goes back, the declaration stays in "Bufor" and no payment to the tax office is written.
hyk_script_test(hyk_script_podglad_status_7k14
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 6
  SCRIPT podglad_status_7k14.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2024 WHERE PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0"
  AFTER sql "SELECT 'status ' || P.PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7K (14) [VAT_7K_14] =="
         "> select ?sStatus Zaakceptowana"
         "> show"
         "?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona)"
         "status 0 platnosci 0"
  UNEXPECTED "[E]")
