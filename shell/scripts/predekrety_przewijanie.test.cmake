# The paged pre-posting list of VAT-7K (12), VAT-7 (17) 2018B, VAT-7 (13) and VAT-7 (12) with thirty pre-postings holds
# one page of ten rows: two pages down show P21 to P30 and a third shows the same rows; one row down
# from the last row of the first page reads P11 and drops P1; to the bottom shows P21 to P30; one
# row up from its first row reads P20. The row the scrolling selected is the one the editor opens:
# the amount typed lands on P20.
# Each case: name, export, declaration, its type, the export's period arguments (the dispatcher
# takes none) and the script (by the window's posting tab).
foreach(przypadek
        "7k12|VAT_7|9060|7696||7k12"
        "2018b|VAT_7_17_2018B|9043|2768|2017 10|2018b"
        "7_13|VAT_7|9074|2768||2018b"
        "7_12|VAT_7|9072|2768||2018b")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 eksport)
  list(GET p 2 id)
  list(GET p 3 typ)
  list(GET p 4 okres)
  list(GET p 5 skrypt)
  separate_arguments(okres)
  set(wiersze)
  foreach(i RANGE 1 30)
    list(APPEND wiersze "SELECT ${typ}, ${id}, ${i}, 'P${i}', ${i}, '222', ''")
  endforeach()
  list(JOIN wiersze " UNION ALL " wiersze)
  hyk_script_test(hyk_script_predekrety_przewijanie_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 2 ${okres}
    SCRIPT predekrety_przewijanie_${skrypt}.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ${id}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) ${wiersze}"
    AFTER sql "SELECT 'zmieniony ' || group_concat(PDT_Opis) FROM HYK.Predekrety WHERE PDT_GIDNumer = ${id} AND PDT_Kwota = 99"
    EXPECT "> key ?List PgDn"
           "> 1: 222 |  | 11.00 |"
           "> key ?List PgDn"
           "> 1: 222 |  | 21.00 |"
           "10: 222 |  | 30.00 |"
           "> key ?List PgDn"
           "1: 222 |  | 21.00 |"
           "10: 222 |  | 30.00 |"
           "> key ?List Home"
           "> 1: 222 |  | 1.00 |"
           "> key ?List Down"
           "1: 222 |  | 2.00 |"
           "> 10: 222 |  | 11.00 |"
           "> key ?List End"
           "1: 222 |  | 21.00 |"
           "> 10: 222 |  | 30.00 |"
           "> key ?List Up"
           "> 1: 222 |  | 20.00 |"
           "10: 222 |  | 29.00 |"
           "== Predekret - zmiana [PDTEDYCJA] =="
           "zmieniony P20"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
