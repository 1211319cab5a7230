# The pre-posting list names the account sides the Polish way ("Konto Wn", "Konto Ma") when the
# configuration's side naming is 2, and as the window has them ("Konto debet", "Konto credit") for
# any other value. One row per version, "NAME|WHERE|TAB": the declaration (accepted first, so that
# its posting tab opens) and the number of its posting tab.
foreach(wiersz IN ITEMS
        "vat7k_13|PON_GIDTyp = 7696 AND PON_Wersja = 13|6"
        "vat7k_14|PON_GIDTyp = 7696 AND PON_Wersja = 14|6"
        "vat7k_12|PON_GIDTyp = 7696 AND PON_Wersja = 12|6"
        "vat7_20|PON_GIDTyp = 2768 AND PON_Wersja = 21|6"
        "vat7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19|6"
        "vat7_17|PON_GIDTyp = 2768 AND PON_Wersja = 18|5"
        "vat7d_8|PON_GIDTyp = 7712 AND PON_Wersja = 8|5"
        "vat7k_9|PON_GIDTyp = 7696 AND PON_Wersja = 9|5"
        "vat7_8|PON_GIDTyp = 2768 AND PON_Wersja = 9|5")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 gdzie)
  list(GET wiersz 2 zakladka)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/nazwy_stron_${nazwa}.txt "select ?CurrentTab ${zakladka}\nclose\n")
  foreach(przypadek IN ITEMS "2:Konto Wn:Konto Ma" "1:Konto debet:Konto credit")
    string(REPLACE ":" ";" przypadek "${przypadek}")
    list(GET przypadek 0 nazewnictwo)
    list(GET przypadek 1 debet)
    list(GET przypadek 2 credit)
    hyk_script_test(hyk_script_nazwy_stron_${nazewnictwo}_${nazwa}
      EXPORT VAT_7
      ARGS --podnag @ID@ --request 2
      SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/nazwy_stron_${nazwa}.txt
      BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
          && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${nazewnictwo}' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'NazwyStron'"
      ID_SQL "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie}"
      EXPECT "> select ?CurrentTab ${zakladka}"
             "?List list 0 rows"
             "${debet} | ${credit} |"
      UNEXPECTED "[E]")
  endforeach()
endforeach()
