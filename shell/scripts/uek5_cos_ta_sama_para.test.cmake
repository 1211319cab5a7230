# A VAT-UEK (5) call-off stock pair is keyed side by side, as the file keys its "Było" and "Jest"
# sides: the main contractor, and the replaced contractor or the return flag. The demo's October
# VAT-UE (5) accepted, its correction computed and its pair given KOVO as "Jest" (16001 MUELLER
# "Było", 16002 KOVO "Jest"); a new pair of a side's key is refused with its side and key named and
# not stored; one with the return flag, or MUELLER on the other side, is another key and is stored.
# Read back: the correction's rows.
set(hyk_uek5_para_poczatek
    "select ?CurrentTab 2\nmenu VATUE_5\ntype ?PON:Miesiac 10\npress ?PrzeliczButton\nselect ?CurrentTab 1\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nmenu VATUEKm_5\ntype ?PON:Miesiac 10\npress ?PrzeliczButton\nselect ?CurrentTab 6\nclick ?BrowseQueue:2 1 double\npress ?BtnKontrahentJest\nanswer KOVO\npress ?BtnSave\npress ?BtnCoSInsert\n")
foreach(przypadek IN ITEMS
    "bylo|press ?BtnKontrahentBylo\nanswer MUELLER\npress ?BtnSave\npress ?Close\n|[30522] Ta pozycja (Było) już jest w informacji: kontrahent DE 814562397, bez zwrotu towarów.|pary 16001 1 DE 814562397, 16002 2 CZ 26271315.|16003"
    "jest|press ?BtnKontrahentJest\nanswer KOVO\npress ?BtnSave\npress ?Close\n|[30522] Ta pozycja (Jest) już jest w informacji: kontrahent CZ 26271315, bez zwrotu towarów.|pary 16001 1 DE 814562397, 16002 2 CZ 26271315.|16003"
    "bylo_ze_zwrotem|press ?BtnKontrahentBylo\nanswer MUELLER\nset ?PowrotnePrzemB on\npress ?BtnSave\n|> press ?BtnSave|pary 16001 1 DE 814562397, 16002 2 CZ 26271315, 16003 1 DE 814562397, 16004 2 .|[30522]"
    "druga_strona|press ?BtnKontrahentJest\nanswer MUELLER\npress ?BtnSave\n|> press ?BtnSave|pary 16001 1 DE 814562397, 16002 2 CZ 26271315, 16003 1 , 16004 2 DE 814562397.|[30522]")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki komunikat pary nieoczekiwane)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/uek5_cos_ta_sama_para_${nazwa}.txt
                   "${hyk_uek5_para_poczatek}${kroki}press ?Cli_Zapisz\nclose\n")
  hyk_script_test(hyk_script_uek5_cos_ta_sama_para_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/uek5_cos_ta_sama_para_${nazwa}.txt
    AFTER sql "SELECT 'pary ' || group_concat(POE_GIDLp || ' ' || POE_SubPozycja || ' ' || TRIM(SUBSTR(POE_Nazwa, 1, 2) || ' ' || TRIM(SUBSTR(POE_Nazwa, 3, 20))), ', ') || '.' FROM (SELECT * FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 7689 AND PON_Wersja = 7 AND PON_Miesiac = 10 AND POE_GIDLp > 16000 ORDER BY POE_GIDLp)"
    EXPECT "> press ?BtnCoSInsert" "${komunikat}" "> press ?Cli_Zapisz" "${pary}"
    UNEXPECTED "${nieoczekiwane}" "[2861]" "[E]" "hyk:")
endforeach()
