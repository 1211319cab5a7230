# A rerun of the demo prints the register the first run printed: the computed month's year only,
# not the older versions' registers that the first run's later steps added.
hyk_script_test(hyk_demo_rejestr_roku
  EXPORT demo
  EXPECT "VAT register by declaration month and side (1 purchases, 2 sales) of 2026, the lines"
         "2026  6    1         2         3         17100.00          3886.20"
         "Latest complete month of the register: 11/2026"
  UNEXPECTED "2002  6    1         2         2         24000.00"
             "2019  4    2         1         1         18000.00          4140.00")
