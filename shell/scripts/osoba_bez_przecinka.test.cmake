# A new VAT-UE (3B) or VAT-UE (3) of a company that is a natural person whose name has no comma:
# the surname stays empty and the whole name is the first name, on the data tab and in the stored
# items 52 (surname) and 53 (first name). A name with a comma is split at it, both parts trimmed.
# Rows "NAME|EXPORT|COMPANY NAME|SURNAME|FIRST NAME".
foreach(przypadek IN ITEMS
        "ue3b|VAT_UE_3B|Kowalski Jan||Kowalski Jan"
        "ue3b_przecinek|VAT_UE_3B|Nowak Kowalska, Anna|Nowak Kowalska|Anna"
        "ue3|VAT_UE_3|Kowalski Jan||Kowalski Jan")
  hyk_case("${przypadek}" nazwa eksport firma nazwisko imie)
  hyk_script_test(hyk_script_osoba_bez_przecinka_${nazwa}
    EXPORT ${eksport}
    SCRIPT osoba_bez_przecinka.txt
    ARGS --request 1 17
    BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7686" && sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7686"
        && sql "UPDATE HYK.Firma SET FRM_Nazwa = '${firma}', FRM_RodzajPodatnika = 2 WHERE FRM_DataArc = 0"
    AFTER sql "SELECT 'pozycja ' || POE_GIDLp || ' [' || POE_Opis || ']' FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp IN (52, 53) ORDER BY POE_GIDLp"
    EXPECT "?sNazwisko entry = ${nazwisko}\n" "?sImie entry = ${imie}\n" "> press ?Cli_Zapisz"
           "pozycja 52 [${nazwisko}]" "pozycja 53 [${imie}]")
endforeach()
