# The supplies list of the demo's VAT-UEK (4) of September 2017 (CZ 10000 triangular on both sides,
# DE 15000 before and 17500 now, IE new at 4300) shows a pair when its country code, VAT number or
# amount differ between its sides, as the sheet count and the totals under the list count it; the
# row status stored with its positions does not decide. Cases "NAME#ITEMS#STATUS#STORED": the
# changed DE pair stored as unchanged (5) is still listed; the unchanged CZ pair stored as changed
# (4) is not. In both, the positions of the new customer's pair name no contractor on the side
# without a VAT number (the stored row keeps the customer's address).
foreach(przypadek IN ITEMS
    "zmieniona_jako_bez_zmian#1003, 1004#5#statusy 1001:5 1002:5 1003:5 1004:5 1005:1 1006:1"
    "bez_zmian_jako_zmieniona#1001, 1002#4#statusy 1001:4 1002:4 1003:4 1004:4 1005:1 1006:1")
  string(REPLACE "#" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa pozycje status zapisane)
  hyk_script_test(hyk_script_uek4_pary_${nazwa}
    EXPORT VAT_UEK_4
    SCRIPT uek4_pary_zmienione.txt
    ARGS --podnag @ID@ --request 2 18
    ID_SQL "UPDATE HYK.PodElem SET POE_StatusWiersza = ${status} WHERE POE_GIDTyp = 7689 AND POE_GIDLp IN (${pozycje}) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6 AND PON_Rok = 2017 AND PON_Miesiac = 9) RETURNING POE_GIDNumer"
    AFTER sql "SELECT 'statusy ' || group_concat(POE_GIDLp || ':' || POE_StatusWiersza, ' ') FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND POE_GIDLp BETWEEN 1001 AND 1006 AND POE_GIDNumer = @ID@"
    EXPECT "== Informacja VAT-UEK (4) [VAT_UEK_4] =="
           "> select ?CurrentTab 3"
           "?BrowseDostawy list 4 rows"
           "1:   Było | DE | 814562397 | 15000.00"
           "2:   Jest | DE | 814562397 | 17500.00"
           "3:   Było |  |  |  |"
           "4:   Jest | IE | 3456789KH | 4300.00"
           "?nDostawyTroj spin = 0.00"
           "> click ?BrowseDostawy 3"
           "?BrowseQueue:DostawyDet list 2 rows"
           "1: Było |  |  |  | 0.00"
           "2: Jest | IE | 3456789KH | SOFTCLOUD | 4300.00"
           "> click ?BrowseDostawy 1"
           "1: Było | DE | 814562397 | MUELLER | 15000.00"
           "2: Jest | DE | 814562397 | MUELLER | 17500.00"
           "${zapisane}"
    UNEXPECTED "CZ | 26271315"
               "Było |  |  | SOFTCLOUD"
               "[E]")
endforeach()
