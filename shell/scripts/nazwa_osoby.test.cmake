# A natural person's name on the company card splits at its first comma into surname and first
# name; a name without a comma is the first name on VAT-UE (2) and VAT-UEK (2). A new declaration
# stores the parts (items 52, 53) and the full name of surname, first name, birth date and PESEL
# (VAT-UE item 8, VAT-UEK item 9). The VAT-UEK is made for the demo's accepted VAT-UE of the third
# quarter of 2012, its "Bufor" correction removed first.
# Forms "FORM|EXPORT|KIND|PON_GIDTyp|PERIOD|FULL NAME ITEM|SCRIPT|BEFORE"; names "NAME|CARD NAME|SURNAME|FIRST NAME|FULL NAME".
foreach(forma IN ITEMS "ue2|VAT_UE_2|17|7686|1|8|nazwa_osoby.txt|"
                       "uek2|VAT_UEK_2|14|7689|3|9|nazwa_osoby_uek.txt|DELETE FROM HYK.PodNag WHERE PON_GIDNumer = 9114")
  hyk_case("${forma}" form eksport rodzaj typ okres pozycja skrypt przed)
  foreach(wiersz IN ITEMS "przecinek|Kowalski, Jan|Kowalski|Jan|Kowalski Jan 1992-08-23 80010112340"
                          "bez_przecinka|Kowalski Jan||Kowalski Jan| Kowalski Jan 1992-08-23 80010112340")
    hyk_case("${wiersz}" nazwa karta nazwisko imie pelna)
    set(przed_sql)
    if(przed)
      set(przed_sql "&&" sql "${przed}")
    endif()
    set(elem "(SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp =")
    hyk_script_test(hyk_script_nazwa_osoby_${form}_${nazwa}
      EXPORT ${eksport}
      SCRIPT ${skrypt}
      ARGS --request 1 ${rodzaj}
      BEFORE sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = '${karta}', FRM_DataUrodzenia = 70000, FRM_Pesel = '80010112340'" ${przed_sql}
      AFTER sql "SELECT 'nazwisko [' || ${elem} 52) || '] imie [' || ${elem} 53) || '] pelna [' || ${elem} ${pozycja}) || ']' FROM HYK.PodNag P WHERE P.PON_GIDTyp = ${typ} AND P.PON_Wersja = 2 AND P.PON_Rok = 2012 AND P.PON_Miesiac = ${okres}"
      EXPECT "nazwisko [${nazwisko}] imie [${imie}] pelna [${pelna}]"
      UNEXPECTED "[E]" "? [" "hyk:")
  endforeach()
endforeach()
