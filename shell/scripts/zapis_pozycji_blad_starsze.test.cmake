# A save of the oldest forms whose item insert fails (a unique index of the test lets item 60 in and
# turns item 62 away) is told by the host's message 1011 and rolled back: the declaration keeps its
# rows as they were, item 62 still missing. VAT-7 (6) shows its plain box "add" first; VAT-7 (4) and
# (6a) show the message alone. One test per form: "VERSION|PON_WERSJA|YEAR|MONTH|EXPORT|TITLE|ROWS|BOX".
foreach(przypadek IN ITEMS
        "4|4|2002|6|VAT_7_4|Deklaracja VAT-7 (4) [VAT_7_4]|101|"
        "6|6|2003|6|VAT_7_6|Deklaracja VAT-7 (6) [VAT_7_6]|69|! [0] add"
        "6a|7|2003|11|VAT_7_6A|Deklaracja VAT-7 (6a) [VAT_7_6a]|72|")
  hyk_case("${przypadek}" wersja pon rok miesiac eksport tytul wierszy okienko)
  set(okres "POE_GIDTyp = 2768 AND POE_Rok = ${rok} AND POE_Miesiac = ${miesiac}")
  if(okienko)
    set(oczekiwane "${okienko}" "! [1011]")
    set(nieoczekiwane)
  else()
    set(oczekiwane "! [1011]")
    set(nieoczekiwane "! [0] add")
  endif()
  hyk_script_test(hyk_script_zapis_pozycji_blad_vat7_${wersja}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 2 ${rok} ${miesiac}
    BEFORE sql "DELETE FROM HYK.PodElem WHERE ${okres} AND POE_GIDLp = 62"
        && sql "CREATE UNIQUE INDEX HYK.awaria_62 ON PodElem (POE_GIDTyp) WHERE ${okres} AND POE_GIDLp IN (60, 62)"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${pon}"
    SCRIPT zapis_pozycji_blad_starsze.txt
    AFTER sql "SELECT 'pozycje ' || COUNT(*) || ' bez 62 ' || SUM(POE_GIDLp = 62) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@"
    EXPECT "== ${tytul} ==" "> press ?SAVE" ${oczekiwane} "pozycje ${wierszy} bez 62 0"
    UNEXPECTED ${nieoczekiwane})
endforeach()
