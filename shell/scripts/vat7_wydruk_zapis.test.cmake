# A draft saved by its print is the state closing and the next save compare with: closing asks
# nothing more, and a header change back to what the window opened with is saved, not dropped.
set(hyk_wydruk_szacunkowy
    sql "SELECT 'szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_GIDNumer = 9009")
hyk_script_test(hyk_script_vat7_wydruk_zapis_zamkniecie
  EXPORT VAT7LISTA
  SCRIPT vat7_wydruk_zapis_a.txt
  AFTER ${hyk_wydruk_szacunkowy}
  EXPECT "> press Drukuj"
         "> menu 1"
         "> close"
         "== Deklaracje [VAT7Lista] =="
         "szacunkowy 1"
  UNEXPECTED "[E]"
             "[1213]")
hyk_script_test(hyk_script_vat7_wydruk_zapis_zmiana
  EXPORT VAT7LISTA
  SCRIPT vat7_wydruk_zapis_b.txt
  AFTER ${hyk_wydruk_szacunkowy}
  EXPECT "> press Drukuj"
         "> select ?PON:Szacunkowy 1"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "szacunkowy 0"
  UNEXPECTED "[E]")
