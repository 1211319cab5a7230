# A call-off stock position is one per key: main contractor, and the replaced contractor or the
# return flag. The demo's VAT-UE (5) of October 2026 holds MUELLER at 16001 (no replaced
# contractor, no return): a new position for MUELLER of the same key is refused with its key named
# and not stored; one with the return flag is another key, stored beside it. Read back: the rows.
foreach(przypadek IN ITEMS
    "ten_sam_klucz||[30522] Ta pozycja już jest w informacji: kontrahent DE 814562397, bez zwrotu towarów.|pozycje 16001 MUELLER|16002"
    "ze_zwrotem|set ?POE:KwotaM on\n|'pozycje ' |pozycje 16001 MUELLER, 16002 MUELLER|[30522]")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa zwrot komunikat pozycje nieoczekiwane)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_ta_sama_pozycja_${nazwa}.txt
                   "press ?BtnKnt\nanswer MUELLER\n${zwrot}press ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_ue5_cos_ta_sama_pozycja_${nazwa}
    EXPORT VATUEEDYCJAPOZ
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_ta_sama_pozycja_${nazwa}.txt
    ARGS --podnag @ID@ --request 1
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
    AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001 AND POE_GIDNumer = @ID@"
    EXPECT "> press ?Cli_Zapisz" "${komunikat}" "${pozycje}"
    UNEXPECTED "${nieoczekiwane}" "[2861]" "[E]" "hyk:")
endforeach()
