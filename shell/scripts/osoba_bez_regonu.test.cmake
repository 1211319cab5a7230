# A company unit of a natural person gives the form no REGON: a declaration read from such a unit
# and switched back to kind 1 stores an empty REGON (item 56), not the unit's. Cases: the demo's
# VAT-UE (3) in "Bufor" and its VAT-27K (1), both without their header items.
set(hyk_osoba_bez_regonu "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_DataUrodzenia = 62000, FRM_Nazwa = 'Kowalski, Jan'")
foreach(przypadek IN ITEMS
        "ue3|VAT_UE_3|9109|11"
        "vat27k1|VAT_27K_1|9120|25")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 id)
  list(GET przypadek 3 rodzaj)
  hyk_script_test(hyk_script_osoba_bez_regonu_${nazwa}
    EXPORT ${eksport}
    SCRIPT osoba_bez_regonu.txt
    ARGS --podnag ${id} --request 2 ${rodzaj}
    BEFORE sql "${hyk_osoba_bez_regonu}"
        && sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp < 1000"
    AFTER sql "SELECT 'rodzaj ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp IN (7, 8) AND POE_Nazwa = 'Rodzaj podatnika') || ' regon [' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 56) || ']'"
    EXPECT "> press ?Option1:Radio1"
           "> press ?Cli_Zapisz"
           "rodzaj 1 regon []"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
