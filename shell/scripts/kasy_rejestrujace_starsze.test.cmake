# Box 96 (cash registers refunded) of the VAT-7 forms that take it into the surplus without a
# condition: typed in "Bufor" also while there is tax to pay, and stored as typed. The demo's
# declarations of VAT-7 (8) (November 2005) and VAT-7 (9) (November 2008), both with tax to pay,
# each opened from the list, 150 typed into the box, saved; what each keeps: the box, the tax to
# pay and the surplus (none, the input tax being lower).
hyk_script_test(hyk_script_kasy_rejestrujace_starsze
  EXPORT VAT7LISTA
  SCRIPT kasy_rejestrujace_starsze.txt
  AFTER sql "SELECT 'wersja ' || P.PON_Wersja || ' kasy/wplata/nadwyzka ' || printf('%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 96 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 94 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 97 THEN E.POE_KwotaL END)) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 2768 AND P.PON_Wersja IN (9, 10) GROUP BY P.PON_GIDNumer ORDER BY P.PON_Wersja"
  EXPECT "== Deklaracja VAT-7 (8) [VAT_7_8] =="
         "> type ?VAT7:Liczba_96 150"
         "?VAT7:Liczba_96 spin = 150.00  \"51. Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu\""
         "== Deklaracja VAT-7 (9) [VAT_7_9] =="
         "> type ?VAT7:Liczba_96 150"
         "?VAT7:Liczba_96 spin = 150.00  \"54.\""
         "wersja 9 kasy/wplata/nadwyzka 150.00/2147.00/0.00"
         "wersja 10 kasy/wplata/nadwyzka 150.00/2542.00/0.00"
  UNEXPECTED "[E]" "hyk:")
