# A receipt with status 200 fetched for an accepted VAT-7K (8) approves it (the approver is the
# operator) and leaves the status list of an approved declaration, "Zatwierdzona | Anulowana",
# rather than the accepted one's: "Anulowana" chosen at once deletes the tax payment line and the
# VAT-ZD annex, and the declaration is stored cancelled with its receipt's status.
hyk_script_test(hyk_script_upo_zatwierdzenie_7k8
  EXPORT VAT7LISTA
  SCRIPT upo_zatwierdzenie_7k8.txt
  GATEWAY
  BEFORE sql "${hyk_bramka_adres}"
  AFTER sql "SELECT 'stan ' || P.PON_Status || ' zatwierdzil ' || P.PON_OpeZatNumer || ' linie ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) || ' upo ' || (SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 162) || ' vat-zd ' || (SELECT COUNT(*) FROM HYK.PodNag Z WHERE Z.PON_Glowna = P.PON_GIDNumer AND Z.PON_GIDTyp = 7714) FROM HYK.PodNag P WHERE P.PON_GIDTyp = 7696 AND P.PON_Wersja = 8 AND P.PON_Rok = 2014 AND P.PON_Miesiac = 3"
  EXPECT "== Deklaracja VAT-7K (8) [VAT_7K_8] =="
         "> press ?PobierzUPO"
         "?sStatus droplist = Zatwierdzona (Zatwierdzona | Anulowana)"
         "?sZatwierdzil entry = ADMIN"
         "?sStatusUPO entry = Wysłano/odebrano UPO"
         "> select ?sStatus Anulowana"
         "?sStatus droplist = Anulowana (Zatwierdzona | Anulowana)"
         "stan 3 zatwierdzil 1 linie 0 upo 200 vat-zd 0"
  UNEXPECTED "[E]"
             "? ["
             "hyk:")
