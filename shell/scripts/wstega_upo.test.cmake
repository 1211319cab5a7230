# The receipt of a sent VAT-7 (20) fetched in its form while the ribbon stands in for the tool bar:
# the form lists its ribbon items, the print item opens its drop-down, and "Pobieranie UPO" stores
# the receipt (items 162-164) and approves the declaration.
hyk_script_test(hyk_script_wstega_upo
  EXPORT VAT7LISTA
  SCRIPT wstega_upo.txt
  GATEWAY
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '@GATEWAY@' WHERE USU_Nazwa = 'AdresBramki'"
  AFTER sql "SELECT 'upo ' || P.PON_Status || ' ' || group_concat(CASE WHEN E.POE_GIDLp = 164 THEN instr(E.POE_Opis, '<Potwierdzenie') > 0 ELSE E.POE_Opis END, '|') FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp IN (162, 163, 164) WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 10 GROUP BY P.PON_GIDNumer"
  EXPECT "> press ?Wyslij"
         "Dokument pomyślnie wysłany"
         "> press ?Change"
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "14 ?PobierzUPO button \"Pobieranie UPO\""
         "?sStatusUPO entry = Wysłano/trwa przetwarzanie"
         "ribbon Ogólne: \"Drukuj\" drop-down"
         "ribbon Ogólne: \"Korekty w rejestrze VAT\""
         "ribbon Edycja: \"Wytnij\""
         "> press Drukuj"
         "popup:"
         "1 Wydruk"
         "> menu cancel"
         "> press ?PobierzUPO"
         "--- system log: Pobieranie UPO"
         "?sStatus droplist = Zatwierdzona"
         "?sStatusUPO entry = Wysłano/odebrano UPO"
         "> close"
         "VAT-7 | 2026.10 | "
         "| Zatwierdzona | 20"
         "upo 2 200|Dokument przyjęty|1"
  UNEXPECTED "?PobierzUPO is hidden")
