# A natural person's name on the company card splits at its first comma into surname and first
# name; a name without a comma is the first name on VAT-UE (2). The new declaration stores the
# parts (items 52, 53) and the full name of surname, first name, birth date and PESEL (item 8).
# Rows "NAME|CARD NAME|SURNAME|FIRST NAME|FULL NAME".
foreach(wiersz IN ITEMS "przecinek|Kowalski, Jan|Kowalski|Jan|Kowalski Jan 1992-08-23 80010112345"
                        "bez_przecinka|Kowalski Jan||Kowalski Jan| Kowalski Jan 1992-08-23 80010112345")
  hyk_case("${wiersz}" nazwa karta nazwisko imie pelna)
  set(elem "(SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp =")
  hyk_script_test(hyk_script_nazwa_osoby_ue2_${nazwa}
    EXPORT VAT_UE_2
    SCRIPT nazwa_osoby.txt
    ARGS --request 1 17
    BEFORE sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = '${karta}', FRM_DataUrodzenia = 70000, FRM_Pesel = '80010112345'"
    AFTER sql "SELECT 'nazwisko [' || ${elem} 52) || '] imie [' || ${elem} 53) || '] pelna [' || ${elem} 8) || ']' FROM HYK.PodNag P WHERE P.PON_GIDTyp = 7686 AND P.PON_Wersja = 2 AND P.PON_Rok = 2012 AND P.PON_Miesiac = 1"
    EXPECT "nazwisko [${nazwisko}] imie [${imie}] pelna [${pelna}]"
    UNEXPECTED "[E]" "? [" "hyk:")
endforeach()
