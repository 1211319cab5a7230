# The annexes' pages of VAT-7 (12) name the rows of their forms: the requested amount, the VAT-ZZ
# justification and the VAT-ZT justification stand beside their numbered prompts (the headings and
# the other rows stand apart, which the terminal does not print). Before, all were empty.
hyk_script_test(hyk_script_vat7_12_strony_zalacznikow
  EXPORT VAT_7_12
  SCRIPT vat7_12_strony_zalacznikow.txt
  ARGS --podnag 9072 --request 2 2012 12
  EXPECT "> select ?CurrentTab 7"
         "?VatZZ:WnioskowanaKwotaZw spin = 0.00  \"9. Wnioskowana kwota zwrotu:\""
         "?VatZZ:TrescUzasadnienia text =   \"10. Uzasadnienie wniosku:\""
         "> select ?CurrentTab 8"
         "?VatZT:TrescUzasadnienia text =   \"11. Uzasadnienie wniosku:\""
  UNEXPECTED "[E]" "hyk:")
