# A VAT-ZD notification is numbered as the declarations of its kind are, the next of its period:
# made for November 2026, where the sample's notification is number 1, it is number 2; its month
# changed to December before the save, it takes December's next number (1).
# Each case: name|script|stored period and number
foreach(przypadek IN ITEMS "listopad|vatzd_numer_listopad|2026/11 numer 2" "grudzien|vatzd_numer_okresu|2026/12 numer 1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 skrypt)
  list(GET p 2 zapisane)
  hyk_script_test(hyk_script_vatzd_numer_${nazwa}
    EXPORT VAT7LISTA_NOWA_VAT7KOR
    SCRIPT ${skrypt}.txt
    DAYS
    AFTER sql "SELECT 'zawiadomienie ' || PON_Rok || '/' || PON_Miesiac || ' numer ' || PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 AND PON_GIDNumer > 9019"
    EXPECT "> press ?btnZDAdd"
           "> press ?Cli_Zapisz"
           "zawiadomienie ${zapisane}"
    UNEXPECTED "the script stops")
endforeach()
