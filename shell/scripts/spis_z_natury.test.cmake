# The stock-taking tax entered as docs/import.md says, so that the register carries it: the
# remanent's internal sale imported and its line marked with the `sql` command give VAT-7 box 36
# and, in the month's JPK_V7M, a sales row with K_33 that P_33 and the control sum
# PodatekNalezny count (no box typed).
hyk_script_test(hyk_spis_z_natury
  RUNNER spis_z_natury.sh
  ARGS @EXPECT@ @UNEXPECTED@
  DAY 2026-11-15
  EXPECT "Zaimportowano dokumentów: 1. Pominięto rekordów: 0."
         "vat7 116: netto 10000.00 vat 0.00"
         "vat7 167: netto 0.00 vat 2300.00"
         "<P_33>2300</P_33>"
         "<K_33>2300</K_33>"
         "<PodatekNalezny>2300</PodatekNalezny>")
