# A receipt with status 200 fetched for an accepted VAT-7 (12) or VAT-7K (6) approves it at once
# (the approver is the operator: the declaration was accepted, not yet approved), shows the
# receipt's state, and the declaration is stored approved with the receipt's status code (item
# 162) and its reference number (item 161). Each case: name (of the test and its script)|the
# window's title|the declaration.
foreach(przypadek IN ITEMS "7_12|VAT-7 (12) [VAT_7_12]|P.PON_GIDNumer = 9072"
                           "7k6|VAT-7K (6) [VAT_7K_6]|P.PON_GIDTyp = 7696 AND P.PON_Wersja = 6 AND P.PON_Rok = 2012 AND P.PON_Miesiac = 4 AND P.PON_Glowna = 0")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 okno)
  list(GET p 2 deklaracja)
  hyk_script_test(hyk_script_upo_zatwierdzenie_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT upo_zatwierdzenie_${nazwa}.txt
    GATEWAY
    BEFORE sql "${hyk_bramka_adres}"
    AFTER sql "SELECT 'stan ' || P.PON_Status || ' zatwierdzil ' || P.PON_OpeZatNumer || ' upo ' || (SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 162) || ' ref ' || (SELECT length(E.POE_Opis) > 0 FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 161) FROM HYK.PodNag P WHERE ${deklaracja}"
    EXPECT "== Deklaracja ${okno} =="
           "> press ?PobierzUPO"
           "?sStatus droplist = Zatwierdzona"
           "?sZatwierdzil entry = ADMIN"
           "?sStatusUPO entry = Wysłano/odebrano UPO"
           "stan 2 zatwierdzil 1 upo 200 ref 1"
    UNEXPECTED "[E]"
               "? ["
               "hyk:")
endforeach()
