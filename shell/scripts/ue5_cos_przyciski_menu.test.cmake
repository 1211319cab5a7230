# The demo's VAT-UE (5) of October 2026 (one call-off stock position, MUELLER): the additions button
# runs its default item ("Dodaj pozycje": the editor of a new position), the changes button its
# own ("Zmień pozycję": the editor on MUELLER's position); an arrow opens its menu, each item
# followed by eight blanks. Nothing is written.
hyk_script_test(hyk_script_ue5_cos_przyciski_menu
  EXPORT VAT_UE_5
  SCRIPT ue5_cos_przyciski_menu.txt
  ARGS --podnag @ID@ --request 2 17
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
  AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001 AND POE_GIDNumer = @ID@"
  EXPECT "> press ?PopupButton"
         "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "> press ?PopupButton:3"
         "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "?KNTG:KnaAkronim entry = MUELLER"
         "> press ?PopupCheck:3"
         "1 Zmień pozycję \"Zmień pozycję        \""
         "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "?KNTG:KnaAkronim entry = MUELLER"
         "> press ?PopupCheck"
         "1 Dodaj pozycje \"Dodaj pozycje        \""
         "2 Dodaj listę kontrahentów \"Dodaj listę kontrahentów        \""
         "pozycje 16001 MUELLER"
  UNEXPECTED "[E]"
             "hyk:")
