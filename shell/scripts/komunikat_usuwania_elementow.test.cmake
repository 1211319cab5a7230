# A summary whose stored items cannot be deleted (an item held by a row of another table) is not
# saved: message 120 names the table, the declaration and then the statement "DELETE" with the
# database's error, and every stored item stays. "NAME|EXPORT|KIND|PON_GIDTYP|PON_GIDNUMER".
foreach(przypadek IN ITEMS "ue3|VAT_UE_3|11|7686|9109" "uek3|VAT_UEK_3|14|7689|9111" "ue3b|VAT_UE_3B|17|7686|9106"
                           "uek3b|VAT_UEK_3B|18|7689|9108" "ue1|VAT_UE||7686|9115" "vat27_1|VAT_27_1|24|7697|9119")
  hyk_case("${przypadek}" nazwa eksport rodzaj typ id)
  set(hyk_elementy "SELECT 'elementy ' || CASE WHEN NOT EXISTS (SELECT * FROM HYK.PodElem WHERE POE_GIDNumer = ${id} EXCEPT SELECT * FROM HYK.ElementyPrzed) AND (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = ${id}) = (SELECT COUNT(*) FROM HYK.ElementyPrzed) THEN 'bez zmian' ELSE 'zmienione' END")
  hyk_script_test(hyk_script_komunikat_usuwania_elementow_${nazwa}
    EXPORT ${eksport}
    SCRIPT komunikat_usuwania_elementow.txt
    ARGS --podnag ${id} --request 2 ${rodzaj}
    BEFORE sql "CREATE TABLE HYK.BlokadaElementu (Numer INTEGER, Lp INTEGER, FOREIGN KEY (Numer, Lp) REFERENCES PodElem (POE_GIDNumer, POE_GIDLp))"
        && sql "INSERT INTO HYK.BlokadaElementu SELECT POE_GIDNumer, MIN(POE_GIDLp) FROM HYK.PodElem WHERE POE_GIDNumer = ${id}"
        && sql "CREATE TABLE HYK.ElementyPrzed AS SELECT * FROM HYK.PodElem WHERE POE_GIDNumer = ${id}"
    AFTER sql "${hyk_elementy}"
    EXPECT "> press ?Cli_Zapisz"
           "! [120] Nie udało się odczytać lub zapisać rekordu. Tabela: PodElem, identyfikator: ${typ}:1:${id}:0, miejsce: DELETE FOREIGN KEY constraint failed"
           "> answer no"
           "elementy bez zmian"
    UNEXPECTED "[E]" "hyk:" "identyfikator: DELETE")
endforeach()
