# The demo's VAT-UE (5) of October 2026 (MUELLER at 16001): LUMIERE added from the contractor list
# comes last; with the first row selected, a list of only a domestic card (BUDMAX, logged and
# skipped) still ends on the last row with the focus on the list; SOFTCLOUD, whose current address
# is gone, stops its addition with 1010 logged under its own level. Read back: the two positions.
hyk_script_test(hyk_script_ue5_cos_lista_kontrahentow
  EXPORT VAT_UE_5
  SCRIPT ue5_cos_lista_kontrahentow.txt
  ARGS --podnag @ID@ --request 2 17
  BEFORE sql "UPDATE HYK.KntKarty SET KNT_KnANumer = 999999 WHERE KNT_Akronim = 'SOFTCLOUD'"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
  AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001 AND POE_GIDNumer = @ID@"
  EXPECT "> click ?List 1"
         "?List list 2 rows, row 1 selected"
         "> answer BUDMAX"
         "[W] Nieprawidłowy kontrahent."
         "?List list 2 rows, row 2 selected"
         "> focus"
         "focus: ?List"
         "> answer SOFTCLOUD"
         "+ Dodawanie pozycji dla kontrahenta: SOFTCLOUD"
         "[E] Błąd odczytu rekordu z tabeli KntAdresy."
         "pozycje 16001 MUELLER, 16002 LUMIERE"
  UNEXPECTED "hyk:")
