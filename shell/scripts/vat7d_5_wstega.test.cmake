# The ribbon items of the VAT-7D (5) window follow their tool-bar buttons as they are now, not as
# they were when the tab was built: opened alone (no list behind it) the two list-navigation items
# are disabled, as their buttons are, and pressing one does nothing; the posting result item is
# disabled until the declaration is posted. Each case: name|posted|state of the posting item.
foreach(przypadek IN ITEMS "bufor|0| (disabled)" "zaksiegowana|1|")
  hyk_case("${przypadek}" nazwa zaksiegowana dekret)
  hyk_script_test(hyk_script_vat7d_5_wstega_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_5_wstega.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Zaksiegowano = ${zaksiegowana} WHERE PON_GIDTyp = 7712 AND PON_Wersja = 5 AND PON_Glowna = 0"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 5 AND PON_Glowna = 0"
    RC 1
    EXPECT "== Deklaracja VAT-7D (5) [VAT_7D_5] =="
           "ribbon Ogólne: \"Poprzednia pozycja z listy\" (disabled)\n"
           "ribbon Ogólne: \"Następna pozycja z listy\" (disabled)\n"
           "ribbon Ogólne: ~R_Dekretuj.ico${dekret}\n"
           "ribbon Ogólne: \"Korekty w rejestrze VAT\"\n"
           "> press Następna pozycja z listy"
           "ribbon item \"Następna pozycja z listy\" is disabled"
    UNEXPECTED "[8090]" "[E]")
endforeach()
