# A declaration pre-posted by a scheme that is no longer in the scheme list keeps the text shown
# (it does not claim "<nieokreślony>"), and its return to "Bufor" still takes the pre-posting away:
# the header loses the scheme and the pre-posting lines are deleted. Every form of the family fills
# its scheme list so: VAT-7K (13), VAT-7 (20), VAT-7 (19) and VAT-7 (18) (the last two on the
# VAT-7 (20) row), and VAT-7 (16) (the demo's of November 2016). A row names its declaration by a
# condition on PodNag and
# the number of its posting tab (VAT-7 (16) has one page less before it).
set(przypadki)
foreach(przypadek IN LISTS HYK_VAT7_RODZINA)
  hyk_case("${przypadek}" nazwa id wersja tytul procedura)
  list(APPEND przypadki "${nazwa}|PON_GIDNumer = ${id}|${wersja}|${tytul}|${procedura}|6")
endforeach()
list(APPEND przypadki "7_16|PON_GIDTyp = 2768 AND PON_Wersja = 17||VAT-7 (16)|VAT_7_16|5")
file(READ ${CMAKE_CURRENT_LIST_DIR}/vat7_schemat_spoza_listy.txt polecenia)
foreach(przypadek IN LISTS przypadki)
  hyk_case("${przypadek}" nazwa warunek wersja tytul procedura zakladka)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/vat7_schemat_spoza_listy_${nazwa}.txt)
  string(REPLACE "select ?CurrentTab 6" "select ?CurrentTab ${zakladka}" polecenia_przypadku "${polecenia}")
  file(WRITE "${skrypt}" "${polecenia_przypadku}")
  set(zmiana "PON_Status = 1, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 99")
  if(wersja)
    string(APPEND zmiana ", PON_Wersja = ${wersja}")
  endif()
  hyk_script_test(hyk_script_schemat_spoza_listy_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET ${zmiana} WHERE ${warunek}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE ${warunek}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${warunek}"
    AFTER sql "SELECT 'status ' || PON_Status || ' schemat ' || PON_SchematNumer || ' predekrety ' || (SELECT COUNT(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = PON_GIDTyp AND PDT_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "== Deklaracja ${tytul} [${procedura}] =="
           "> select ?CurrentTab ${zakladka}"
           "?sSchemat droplist =  (<nieokreślony>"
           "> select ?sStatus Bufor"
           "status 0 schemat 0 predekrety 0"
    UNEXPECTED "?sSchemat droplist = <nieokreślony>"
               "[8090]"
               "[E]"
               "hyk:")
endforeach()
