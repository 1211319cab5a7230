# The declarations the sample has staged for the payroll import, once imported through the import
# window, open in the payroll editor without a message: each was staged with every item its kind
# reads (the DRA of version 5 its 29 items, the PPK items 1 to 5). Cases: "NAME|TAX KIND|TITLE|ITEMS".
foreach(przypadek IN ITEMS "dra|120|Deklaracja DRA (Wersja 5) za m-c 06/2026|29" "ppk|500|Wpłata składek PPK za m-c  06/2026|5")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 rodzaj)
  list(GET p 2 tytul)
  list(GET p 3 pozycje)
  hyk_script_test(hyk_script_place_przeniesione_otwarte_${nazwa}
    EXPORT DEKLEDYCJA
    BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/place_przeniesione_otwarte.txt" ImportDeklDTS
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = ${rodzaj} AND PON_Rok = 2026 AND PON_Miesiac = 6"
    ARGS --podnag @ID@ --request 2
    SCRIPT place_przeniesiona_zamknij.txt
    AFTER sql "SELECT 'pozycje ' || count(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@"
    EXPECT "== ${tytul}" "pozycje ${pozycje}"
    UNEXPECTED "[1002]" "[E]")
endforeach()
