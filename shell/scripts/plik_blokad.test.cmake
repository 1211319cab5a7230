# The record-lock file beside the database (DATABASE-lock, where windows hold the rows they show)
# goes when the program ends with no window open: after the sample was made and a VAT-UE (5) made
# and saved in its window, nothing of it is left.
hyk_script_test(hyk_script_plik_blokad
  EXPORT VAT7LISTA
  SCRIPT plik_blokad.txt
  AFTER sql "SELECT 'stored ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2025 AND PON_Miesiac = 1"
  EXPECT "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "> press ?Cli_Zapisz"
         "stored 1"
  UNEXPECTED "[E]"
             "[8090]"
  ABSENT @DB@-lock)
