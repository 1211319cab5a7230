# The demo's JPK_V7M of November 2026 recomputed in its window and saved after the month's register
# changed: its stored rows are the register's as it is now, those of the last computation gone
# (three sales and two purchases were stored). A sale no longer settled in the month (FS-19/11/2026)
# leaves the two others, numbered 1 and 2; with no sale left the sales list keeps no row and no
# cell, the purchases theirs. Read back: each list's rows, cells and numbers, and the sales' evidence.
set(jpk_przeliczenie_lista "SELECT 'lista', PEN_POELp, count(*), min(PEN_ID), max(PEN_ID), (SELECT count(*) FROM HYK.PodElemListy WHERE PEL_PONNumer = 9030 AND PEL_POELp = PEN_POELp) FROM HYK.PodElemNagListy WHERE PEN_PONTyp = 7691 AND PEN_PONNumer = 9030 GROUP BY PEN_POELp ORDER BY PEN_POELp")
set(jpk_przeliczenie_dowody "SELECT 'dowod', PEL_PENId, PEL_WartoscString FROM HYK.PodElemListy WHERE PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_DPKId = 5 ORDER BY PEL_PENId")
foreach(przypadek IN ITEMS
    "mniej|TSV_GIDNumer = 36|FS-19/11/2026|lista\t1004\t2\t1\t2\t74|lista\t1009\t2\t1\t2\t34|dowod\t1\tFS-18/11/2026|dowod\t2\tFS-20/11/2026"
    "brak|TSV_GIDTyp = 2033|lista\t1004|lista\t1009\t2\t1\t2\t34")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa warunek zbedne)
  hyk_script_test(hyk_script_jpk_przeliczenie_${nazwa}
    EXPORT PONLISTAJPK ARGS 0
    SCRIPT jpk_korekta_wierzyciela.txt
    BEFORE sql "UPDATE HYK.TraSVat SET TSV_Rozliczac = 0 WHERE ${warunek} AND TSV_DeklRok = 2026 AND TSV_DeklMiesiac = 11"
    AFTER sql "${jpk_przeliczenie_lista}" && sql "${jpk_przeliczenie_dowody}"
    EXPECT "> press ?Cli_Zapisz" ${przypadek}
    UNEXPECTED "[E]" "[2861]" "dowod\t3" "${zbedne}")
endforeach()
