# After a new VAT-ZD is saved from the older list, the month's VAT-7 stays listed.
hyk_script_test(hyk_script_lista_nowa_vatzd
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT lista_nowa_vatzd.txt
  AFTER sql "SELECT 'notifications ' || count(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "> press ?Cli_Zapisz"
         "> set ?VATZDCheck off"
         "?List list 1 rows, row 1 selected"
         "notifications 2")
