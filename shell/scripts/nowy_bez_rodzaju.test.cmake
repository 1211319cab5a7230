# "Nowy" on the VAT list before "Nowa deklaracja" names a kind answers that the kind is chosen
# first, not that declaration 0 (or the highlighted one) does not open in these forms, and makes
# nothing; the next step, the kind's menu item, makes and saves a VAT-7 (20).
hyk_script_test(hyk_script_nowy_bez_rodzaju
  EXPORT VAT7LISTA
  SCRIPT nowy_bez_rodzaju.txt
  BEFORE sql "CREATE TABLE HYK.PrzedTestem AS SELECT count(*) AS n FROM HYK.PodNag WHERE PON_GIDTyp = 2768"
  AFTER sql "SELECT 'nowe ' || ((SELECT count(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2768) - n) FROM HYK.PrzedTestem"
  EXPECT "> press ?Insert"
         "! [8101] Nie wybrano rodzaju nowej deklaracji. Wybierz go w menu \"Nowa deklaracja\", a potem naciśnij \"Nowy\"."
         "> key ?List Ctrl+Insert"
         "> menu VAT720"
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "nowe 1"
  UNEXPECTED "o numerze" "[2861]")
