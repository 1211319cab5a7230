# The activity flags of section F as the user sees them on page 2: each of the four check boxes is
# captioned with the box number its form version prints (art. 119, art. 120 ust. 4 lub 5, art. 122,
# art. 136). Each case: name | procedure | the demo's declaration | year | period | the number of
# the first box.
foreach(przypadek IN ITEMS
    "7_17|VAT_7_17|9043|2017|10|62"
    "7_17_2018b|VAT_7_17_2018B|9047|2017|12|62"
    "7k_11|VAT_7K_11|9058|2017|4|62"
    "7_16|VAT_7_16|9064|2016|11|60"
    "7k_10|VAT_7K_10|9066|2016|3|60"
    "7_15|VAT_7_15|9070|2015|11|59")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 id)
  list(GET przypadek 3 rok)
  list(GET przypadek 4 okres)
  list(GET przypadek 5 b)
  math(EXPR b1 "${b} + 1")
  math(EXPR b2 "${b} + 2")
  math(EXPR b3 "${b} + 3")
  hyk_script_test(hyk_script_flagi_czynnosci_${nazwa}
    EXPORT ${procedura}
    SCRIPT flagi_czynnosci.txt
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    EXPECT "> press ?Tab2"
           "?f567 check \"${b}. art. 119 ustawy\""
           "?f562 check \"${b1}. art. 120 ust. 4 lub 5\""
           "?f563 check \"${b2}. art. 122 ustawy\""
           "?f564 check \"${b3}. art. 136 ustawy\""
           "> press ?Cli_Anuluj"
    UNEXPECTED "check \"\"" "[E]" "hyk:")
endforeach()
