# The pre-posting list of VAT-7K (13), (12), VAT-7 (18), (16), (13) and (12) sorts by its column header: a click on the
# description's header orders twelve pre-postings "P1", "P10", "P11", "P12", "P2", ...; the second
# row of that order is "P10", and the change opened on it is stored on that row. Each case: name, the
# declaration, the number of its posting tab.
foreach(przypadek
        "7k13|PON_GIDTyp = 7696 AND PON_Wersja = 13|6"
        "7k12|PON_GIDTyp = 7696 AND PON_Wersja = 12|6"
        "7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19|6"
        "7_16|PON_GIDTyp = 2768 AND PON_Wersja = 17|5"
        "7_13|PON_GIDTyp = 2768 AND PON_Wersja = 14|5"
        "7_12|PON_GIDTyp = 2768 AND PON_Wersja = 13|5")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 gdzie)
  list(GET p 2 zakladka)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/predekrety_sortowanie.txt polecenia)
  string(REPLACE "select ?CurrentTab 6" "select ?CurrentTab ${zakladka}" polecenia "${polecenia}")
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/predekrety_sortowanie_${nazwa}.txt)
  file(WRITE "${skrypt}" "${polecenia}")
  set(wiersze)
  foreach(i RANGE 1 12)
    list(APPEND wiersze "SELECT PON_GIDTyp, PON_GIDNumer, ${i}, 'P${i}', ${i}, '222', '' FROM HYK.PodNag WHERE ${gdzie}")
  endforeach()
  list(JOIN wiersze " UNION ALL " wiersze)
  hyk_script_test(hyk_script_predekrety_sortowanie_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) ${wiersze}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT 'zmieniony ' || group_concat(PDT_Opis || ' ' || printf('%.2f', PDT_Kwota)) FROM HYK.Predekrety WHERE PDT_GIDNumer = @ID@ AND PDT_Kwota = 99"
    EXPECT "> header ?List 5"
           "2: 222 |  | 10.00 |"
           "== Predekret - zmiana [PDTEDYCJA] =="
           "zmieniony P10 99.00"
    UNEXPECTED "[E]")
endforeach()
