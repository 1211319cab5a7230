# The VAT-ZD (2) notification of November: a creditor position deleted (written at once, outside
# the save) leaves the notification to be saved, so its save lock is refused with 102 and stays
# off; the save then goes through and the position stays deleted.
hyk_script_test(hyk_script_vatzd_blokada_niezapisane
  EXPORT VATZD_2
  SCRIPT vatzd_blokada_niezapisane.txt
  ARGS --podnag 9019 --request 2 2026 11
  AFTER sql "SELECT 'pozycje ' || COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = 9019"
  EXPECT "> press ?btnWZDDelete"
         "?qbWierzyciel list 0 rows"
         "> press ?ReadOnlyMode"
         "! [102]"
         "> press ?Cli_Zapisz"
         "pozycje 0"
  UNEXPECTED "the script stops"
             "[E]")
