# The taxpayer rows of a saved VAT-7K (6) follow box 8: for a natural person the save writes 108
# rows, the surname (157), the first name (158), the birth date as its day number (159, 61853 = 4
# May 1970), the PESEL (160, empty) and box 9 (item 7) composed of them as "surname first-name
# year-month-day" with three blanks before the date (blanks shown as "_").
hyk_script_test(hyk_script_vat7k_6_osoba_fizyczna
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7k_6_osoba_fizyczna.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Glowna = 0"
  EXPECT "> type ?VAT7:Tekst_159 1970-05-04"
         "rows 108: 6=2@8, 7=Kowalski_Jan___1970-05-04@9, 157=Kowalski@157, 158=Jan@158, 159=61853@159, 160=@160"
  UNEXPECTED "does not take that" "[8090]"
  AFTER sql "SELECT 'rows ' || COUNT(*) || ': ' || group_concat(CASE WHEN POE_GIDLp IN (6, 7, 9, 157, 158, 159, 160) THEN POE_GIDLp || '=' || replace(rtrim(POE_Opis), ' ', '_') || '@' || POE_Pozycja END, ', ') FROM (SELECT * FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = @ID@ ORDER BY POE_GIDLp)")
