# The ribbon items follow the tool-bar buttons they stand for also when a button opens again after
# the tab was built: an accepted declaration that is not posted, opened without a calling list,
# shows both navigation items and the result posting disabled; once "Księguj" posted it, the result
# posting is enabled on the ribbon and a press on it is taken.
# Each case: name|PON_GIDTyp|PON_Wersja|window title|posting tab.
foreach(przypadek IN ITEMS "7k7|7696|7|Deklaracja VAT-7K (7) [VAT_7K_7]|5" "7d4|7712|4|Deklaracja VAT-7D (4) [VAT_7D_4]|6")
  hyk_case("${przypadek}" nazwa typ wersja tytul zakladka)
  set(skrypt ${CMAKE_BINARY_DIR}/skrypty/wstega_dekret_${nazwa}.txt)
  file(WRITE ${skrypt} "select ?CurrentTab ${zakladka}\npress ?KsiegujButton\npress ~R_Dekretuj.ico\npress ?Cli_Zapisz\n")
  set(wybor "PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0")
  hyk_script_test(hyk_script_wstega_dekret_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE ${wybor}"
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Dziennik = 'VAT', PON_SchematTyp = 1, PON_SchematNumer = 1 WHERE PON_GIDNumer = (SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE ${wybor})"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_GIDNumer = (SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE ${wybor})"
    AFTER sql "SELECT 'zaksiegowana ' || PON_Zaksiegowano || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "== ${tytul} =="
           "ribbon Ogólne: \"Poprzednia pozycja z listy\" (disabled)\n  ribbon Ogólne: \"Następna pozycja z listy\" (disabled)\n  ribbon Ogólne: ~R_Dekretuj.ico (disabled)\n"
           "> press ?KsiegujButton"
           "ribbon Ogólne: \"Następna pozycja z listy\" (disabled)\n  ribbon Ogólne: ~R_Dekretuj.ico\n"
           "> press ~R_Dekretuj.ico"
           "> press ?Cli_Zapisz"
           "zaksiegowana 1 status 1"
    UNEXPECTED "is disabled" "[E]" "[2861]")
endforeach()
