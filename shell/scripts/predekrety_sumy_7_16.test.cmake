# The pre-posting list of VAT-7 (16) (the demo's of November 2016, accepted) with its totals on:
# the debit and credit totals head the amount columns and the description's column reads
# "Różnica: " and the difference only when they differ; a row with both accounts shows its amount
# on both sides, a row with one account none (a blank 0) on the other. "?Change" opens the editor for a change,
# or for viewing once the declaration is posted; the stored row is left as it was.
# VAT-7 (13), built on VAT-7 (16), shares the list: a one-grosz difference is shown as such; so
# does VAT-7 (12), built on VAT-7 (13): posted, its pre-posting opens for viewing.
# Each case: name, PON_Wersja and the version shown, PON_Zaksiegowano, the rows (debit account,
# credit account, amount), the list's header line from the credit account's column on, a row, the
# editor's title.
foreach(przypadek
        "rozne|17|16|0|'222', '', 100 / '', '223', 40|Konto credit |          100.00 |           40.00 | Różnica: 60.00\n|2:  | 223 |  | 40.00 | P2|zmiana"
        "rowne|17|16|0|'222', '223', 100|Konto credit |          100.00 |          100.00 | \n|1: 222 | 223 | 100.00 | 100.00 | P1|zmiana"
        "zaksiegowana|17|16|1|'222', '223', 100|Konto credit |          100.00 |          100.00 | \n|1: 222 | 223 | 100.00 | 100.00 | P1|podgląd"
        "7_13_grosz|14|13|0|'222', '', 1000 / '', '223', 999.99|Konto credit |         1000.00 |          999.99 | Różnica: 0.01\n|2:  | 223 |  | 999.99 | P2|zmiana"
        "7_12_zaksiegowana|13|12|1|'222', '', 100 / '', '223', 90.50|Konto credit |          100.00 |           90.50 | Różnica: 9.50\n|2:  | 223 |  | 90.50 | P2|podgląd")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 pokazana)
  list(GET p 3 zaksiegowano)
  list(GET p 4 wiersze)
  list(SUBLIST p 5 4 naglowek)
  list(JOIN naglowek "|" naglowek)
  list(SUBLIST p 9 5 wiersz)
  list(JOIN wiersz "|" wiersz)
  list(GET p 14 tryb)
  set(gdzie "PON_GIDTyp = 2768 AND PON_Wersja = ${wersja}")
  string(REPLACE " / " ";" wiersze "${wiersze}")
  set(wybory)
  set(lp 0)
  foreach(w IN LISTS wiersze)
    math(EXPR lp "${lp} + 1")
    list(APPEND wybory "SELECT PON_GIDTyp, PON_GIDNumer, ${lp}, 'P${lp}', ${w} FROM HYK.PodNag WHERE ${gdzie}")
  endforeach()
  list(JOIN wybory " UNION ALL " wybory)
  hyk_script_test(hyk_script_predekrety_sumy_7_16_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT predekrety_sumy_7_16.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = ${zaksiegowano} WHERE ${gdzie}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota) ${wybory}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT 'predekrety ' || group_concat(PDT_GIDLp || ' ' || PDT_KontoDebet || '/' || PDT_KontoCredit || ' ' || printf('%.2f', PDT_Kwota), ', ') FROM HYK.Predekrety WHERE PDT_GIDNumer = @ID@"
    EXPECT "== Deklaracja VAT-7 (${pokazana}) [VAT_7_${pokazana}] =="
           "${naglowek}"
           "${wiersz}"
           "== Predekret - ${tryb} [PDTEDYCJA] =="
           "predekrety 1 222/"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
