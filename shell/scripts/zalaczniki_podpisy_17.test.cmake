# The refund annexes' tabs of the windows built on the VAT-7 (17) window (VAT-7 (16), VAT-7 (17) and
# its editions 2018 and 2018B) show the numbered rows of the VAT-ZZ and VAT-ZT forms beside their
# fields, as the sample's declaration of each opens with both requests of page 2 switched on. (The
# rows of the ORD-ZU justification, the refund reason and the VAT-ZT amount stand under their tab's
# heading, and the terminal prints no prompt of two in a row beside a field.)
# Each case: name | the procedure | declaration | year;month.
foreach(przypadek IN ITEMS
    "7_16|VAT_7_16|9064|2016,11" "7_17|VAT_7_17|9043|2017,10"
    "2018|VAT_7_17_2018|9052|2017,11" "2018b|VAT_7_17_2018B|9052|2017,11")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 id)
  list(GET przypadek 3 okres)
  string(REPLACE "," ";" okres "${okres}")
  hyk_script_test(hyk_script_zalaczniki_podpisy_${nazwa}
    EXPORT ${procedura}
    ARGS --podnag ${id} --request 2 "${okres}"
    SCRIPT zalaczniki_podpisy_17.txt
    EXPECT "> select ?CurrentTab 7"
           "?VatZZ:WnioskowanaKwotaZw spin = 0.00  \"9. Wnioskowana kwota zwrotu:\""
           "?VatZZ:TrescUzasadnienia text =   \"10. Uzasadnienie wniosku:\""
           "> select ?CurrentTab 8"
           "?VatZT:TrescUzasadnienia text =   \"11. Uzasadnienie wniosku:\""
           "result: 0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
