# Texts of the older VAT-7 windows as these forms write them: the operator who entered the
# declaration "Wprowadził" (no colon, beside "Zmodyfikował:" and "Zatwierdził:") on VAT-7 (8), (9)
# and (10), and the taxpayer kind "nie będący" (two words) on VAT-7 (8) and (9) where VAT-7 (10)
# writes "niebędący". The demo's declarations of November 2005, 2008 and 2009, each opened from
# the list on its general tab and page 1, and closed unchanged.
hyk_script_test(hyk_script_napisy_okna_starsze
  EXPORT VAT7LISTA
  SCRIPT napisy_okna_starsze.txt
  EXPECT "== Deklaracja VAT-7 (8) [VAT_7_8] =="
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "?sZmodyfikowal entry = ADMIN (read-only)  \"Zmodyfikował:\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "== Deklaracja VAT-7 (9) [VAT_7_9] =="
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "== Deklaracja VAT-7 (10) [VAT_7_10] =="
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik niebędący osobą fizyczną\""
  UNEXPECTED "\"Wprowadził:\"" "[E]" "hyk:")
