# A declaration pre-posted by a scheme that is no longer in the scheme list keeps the text shown
# (it does not claim "<nieokreślony>"), and its return to "Bufor" still takes the pre-posting away:
# the header loses the scheme and the pre-posting lines are deleted. Every form of the family fills
# its scheme list so: VAT-7K (13), VAT-7 (20), VAT-7 (19) and VAT-7 (18) (the last two on the
# VAT-7 (20) row).
foreach(przypadek IN LISTS HYK_VAT7_RODZINA)
  hyk_case("${przypadek}" nazwa id wersja tytul procedura)
  set(zmiana "PON_Status = 1, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 99")
  if(wersja)
    string(APPEND zmiana ", PON_Wersja = ${wersja}")
  endif()
  hyk_script_test(hyk_script_schemat_spoza_listy_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT vat7_schemat_spoza_listy.txt
    BEFORE sql "UPDATE HYK.PodNag SET ${zmiana} WHERE PON_GIDNumer = ${id}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    AFTER sql "SELECT 'status ' || PON_Status || ' schemat ' || PON_SchematNumer || ' predekrety ' || (SELECT COUNT(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = PON_GIDTyp AND PDT_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "== Deklaracja ${tytul} [${procedura}] =="
           "> select ?CurrentTab 6"
           "?sSchemat droplist =  (<nieokreślony>"
           "> select ?sStatus Bufor"
           "status 0 schemat 0 predekrety 0"
    UNEXPECTED "?sSchemat droplist = <nieokreślony>"
               "[8090]"
               "[E]"
               "hyk:")
endforeach()
