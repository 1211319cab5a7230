# A receipt with status 200 fetched for an accepted VAT-7 (12) approves it at once (the approver is
# the operator), shows the receipt's state, and the declaration is stored approved with the
# receipt's status code (item 162) and its reference number (item 161).
hyk_script_test(hyk_script_upo_zatwierdzenie_7_12
  EXPORT VAT7LISTA
  SCRIPT upo_zatwierdzenie_7_12.txt
  GATEWAY
  BEFORE sql "${hyk_bramka_adres}"
  AFTER sql "SELECT 'stan ' || P.PON_Status || ' zatwierdzil ' || P.PON_OpeZatNumer || ' upo ' || (SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 162) || ' ref ' || (SELECT length(E.POE_Opis) > 0 FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 161) FROM HYK.PodNag P WHERE P.PON_GIDNumer = 9072"
  EXPECT "== Deklaracja VAT-7 (12) [VAT_7_12] =="
         "> press ?PobierzUPO"
         "?sStatus droplist = Zatwierdzona"
         "?sZatwierdzil entry = ADMIN"
         "?sStatusUPO entry = Wysłano/odebrano UPO"
         "stan 2 zatwierdzil 1 upo 200 ref 1"
  UNEXPECTED "[E]"
             "? ["
             "hyk:")
