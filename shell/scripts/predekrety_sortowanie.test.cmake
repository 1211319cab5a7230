# The pre-posting list of VAT-7K (13), (12), VAT-7 (19), (18), (17) with its 2018 and 2018B
# editions, (16), (13) and (12) sorts by its column header: a click on the description's header
# orders twelve pre-postings "P1", "P10", "P11", "P12", "P2", ...; the second row of that order is
# "P10", and the change opened on it is stored on that row. Each case: name, the declaration, the
# number of its posting tab, the window that opens it (empty: the dispatcher's) and the change that
# makes the sample's declaration of it (VAT-7 (19) has none: one of VAT-7 (17) moved to 2019).
foreach(przypadek
        "7k13|PON_GIDTyp = 7696 AND PON_Wersja = 13|6||"
        "7k12|PON_GIDTyp = 7696 AND PON_Wersja = 12|6||"
        "7_19|PON_GIDNumer = 9052|6||UPDATE HYK.PodNag SET PON_Wersja = 20, PON_Rok = 2019 WHERE PON_GIDNumer = 9052"
        "7_18|PON_GIDTyp = 2768 AND PON_Wersja = 19|6||"
        "7_17|PON_GIDNumer = 9043|5||"
        "7_17_2018|PON_GIDNumer = 9043|5|VAT_7_17_2018|"
        "7_17_2018b|PON_GIDNumer = 9043|5|VAT_7_17_2018B|"
        "7_16|PON_GIDTyp = 2768 AND PON_Wersja = 17|5||"
        "7_13|PON_GIDTyp = 2768 AND PON_Wersja = 14|5||"
        "7_12|PON_GIDTyp = 2768 AND PON_Wersja = 13|5||")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 gdzie)
  list(GET p 2 zakladka)
  list(GET p 3 okno)
  list(GET p 4 zmiana)
  set(argumenty)
  if(okno STREQUAL "")
    set(okno VAT_7)
  else()
    set(argumenty 2017 10)
  endif()
  set(przed)
  if(NOT zmiana STREQUAL "")
    set(przed sql "${zmiana}" &&)
  endif()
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
    EXPORT ${okno}
    ARGS --podnag @ID@ --request 2 ${argumenty}
    SCRIPT ${skrypt}
    BEFORE ${przed} sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) ${wiersze}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT 'zmieniony ' || group_concat(PDT_Opis || ' ' || printf('%.2f', PDT_Kwota)) FROM HYK.Predekrety WHERE PDT_GIDNumer = @ID@ AND PDT_Kwota = 99"
    EXPECT "> header ?List 5"
           "2: 222 |  | 10.00 |"
           "== Predekret - zmiana [PDTEDYCJA] =="
           "zmieniony P10 99.00"
    UNEXPECTED "[E]")
endforeach()
