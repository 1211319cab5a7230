# "Przelicz" and the save of the sample's JPK_V7M 9030 (one more sale of November imported) under
# file-size limits from 40 to 240 KiB: every run that leaves the stored declaration other than the
# run without a limit says why (1012, "disk I/O error", as the VAT-7's save does), and some limit
# stops the write between the rows and the boxes, which "Przelicz" then says.
set(hyk_jpk_przelicz_limity 40 50 60 70 80 90 100 110 120 130 140 150 160 180 200 240)
hyk_script_test(hyk_jpk_przelicz_limit
  RUNNER jpk_przelicz_limit.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt @EXPECT@ ${hyk_jpk_przelicz_limity}
  EXPECT "przed: 3 wierszy, P_10 2500, status 1"
         "bez limitu: 4 wierszy, P_10 2561, status 0"
         "przerwane bez komunikatu: 0"
         "wiersze bez pól z komunikatem: tak")
set_tests_properties(hyk_jpk_przelicz_limit PROPERTIES TIMEOUT 240)
