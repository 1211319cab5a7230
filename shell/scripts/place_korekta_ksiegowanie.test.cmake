# A posted payroll correction posts only what it adds to what the declarations of its period before
# it posted, as its payment line is only that difference: November's PIT-4 (4502) posted, its
# correction (4600) posted the same way, and the month's journal credits account 225 with 4600 in
# all (4502 and 98). Both keep the scheme their posting used (chosen and posted with no save in
# between) and are posted on the month's last day (30.11.2026, 82517), though posted in December.
set(hyk_place_korekta_225 "SELECT 'konto 225 ' || printf('%.2f', total(PDT_Kwota)) FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Zaksiegowano = 1 AND PDT_KontoCredit = '225'")
set(hyk_place_korekta_wiersze "SELECT 'predekret', PON_Korekta, PON_Zaksiegowano, PON_SchematNumer, PDT_KontoDebet, PDT_KontoCredit, printf('%.2f', PDT_Kwota), PDT_DataKsiegowania FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 ORDER BY PON_GIDNumer, PDT_GIDLp")
hyk_script_test(hyk_script_place_korekta_ksiegowanie
  EXPORT DEKLLISTA
  SCRIPT place_korekta_ksiegowanie.txt
  AFTER sql "${hyk_place_korekta_wiersze}" && sql "${hyk_place_korekta_225}"
  EXPECT "predekret	0	1	11	231	225	4502.00	82517"
         "predekret	1	1	11	231	225	98.00	82517"
         "konto 225 4600.00"
  UNEXPECTED "[2861]" "[E]" "hyk:" "4600.00	82517")
# Posted the other way round, after the correction's scheme made its pre-postings (with nothing of
# the original posted, so of the whole 4600): the original is refused, with what to do.
hyk_script_test(hyk_script_place_korekta_ksiegowanie_odmowa
  EXPORT DEKLLISTA
  SCRIPT place_korekta_ksiegowanie_odmowa.txt
  AFTER sql "${hyk_place_korekta_wiersze}"
  EXPECT "> press ?Ksieguj:Button"
         "! [2861] Nie można zaksięgować deklaracji: późniejsza deklaracja tego okresu PIT-4-2/11/2026 ma już predekrety, które ujmują zobowiązanie całego okresu"
         "predekret	0	0	11	231	225	4502.00	0"
         "predekret	1	0	11	231	225	4600.00	0"
  UNEXPECTED "[E]" "hyk:")
