# A PIT-4 correction owes the office what it adds to the declaration it corrects: its payment line
# is the difference (98.00), beside the 4502.00 of the corrected declaration, not a second payment
# of the whole tax of the month.
hyk_script_test(hyk_script_place_korekta_pit4
  EXPORT DEKLLISTA
  SCRIPT place_korekta_pit4.txt
  AFTER sql "SELECT 'platnosc', n.PON_Korekta, printf('%.2f', p.TRP_Kwota) FROM HYK.TraPlat p JOIN HYK.PodNag n ON n.PON_GIDTyp = p.TRP_GIDTyp AND n.PON_GIDNumer = p.TRP_GIDNumer WHERE n.PON_GIDTyp = 6272 AND n.PON_TypPodatku = 3 AND n.PON_Rok = 2026 AND n.PON_Miesiac = 11 ORDER BY n.PON_GIDNumer, p.TRP_GIDLp"
  EXPECT "? [8291]"
         "== Deklaracja PIT-4 za m-c 11/2026  - korekta [DeklEdycja] =="
         "> press ?Cli_Zapisz"
         "platnosc	0	4502.00"
         "platnosc	1	98.00"
  UNEXPECTED "platnosc	1	4600.00"
             "[E]")
