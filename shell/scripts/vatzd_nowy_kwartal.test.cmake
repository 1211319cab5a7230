# A quarterly filer's new VAT-ZD from the older list takes the list's quarter: from VAT-7K, 2026,
# quarter 4, the notification opens as one of the fourth quarter ("kwartał", 4), whatever month
# today is; saved, it is stored so (PON_Kwartal 1, the quarter in PON_Miesiac) with the number
# that follows the highest of its period (none yet: 1), and the sub-list shows it under the quarter.
hyk_script_test(hyk_script_vatzd_nowy_kwartal
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_nowy_kwartal.txt
  DAYS
  AFTER sql "SELECT 'zawiadomienie ' || PON_Rok || '/' || PON_Miesiac || ' kwartal ' || PON_Kwartal || ' numer ' || PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 AND PON_GIDNumer > 9019"
  EXPECT "> press ?btnZDAdd"
         "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "> ?PON:Kwartal:Radio2 = 1 \"kwartał\""
         "?PON:Miesiac spin = 04"
         "> press ?Cli_Zapisz"
         "?BrowseQueue list 2 rows"
         "2: VAT-ZD |  | 2026.04 | 2 |  | Bufor"
         "zawiadomienie 2026/4 kwartal 1 numer 1"
  UNEXPECTED "the script stops")
