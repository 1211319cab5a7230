# The refund requests of VAT-7 (8), boxes 59 and 60, are answered by the user: a new declaration
# starts with neither "1. tak" nor "2. nie" chosen, so "Zaakceptowana" is refused (the list back at
# "Bufor", the focus on the unanswered box) until both are chosen; "2. nie" is stored as 2.
hyk_script_test(hyk_script_wnioski_zwrotu_vat7_8_nowa
  EXPORT VAT_7_8
  ARGS --request 1 2005 12
  SCRIPT wnioski_zwrotu_vat7_8.txt
  AFTER sql "SELECT 'zapisana: ' || PON_Status || ' ' || group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM HYK.PodNag JOIN HYK.PodElem ON POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer WHERE PON_GIDTyp = 2768 AND PON_Rok = 2005 AND PON_Miesiac = 12 AND POE_GIDLp IN (121, 134) GROUP BY PON_GIDNumer"
  EXPECT "?VAT7:Liczba_121 option = 0.00"
         "?Option69:Radio2 = 2 \"2. nie\""
         "?VAT7:Liczba_134 option = 0.00"
         "> select ?sStatus 2"
         "focus: ?VAT7:Liczba_121"
         "> select ?VAT7:Liczba_121 2"
         "?sStatus droplist = Bufor"
         "> select ?sStatus 2"
         "focus: ?VAT7:Liczba_134"
         "> select ?VAT7:Liczba_134 2"
         "> select ?sStatus 2"
         "> press ?Cli_Zapisz"
         "zapisana: 1 121=2 134=2"
  UNEXPECTED "[E]" "hyk:")
# A declaration saved while "2. nie" was stored as 0 opens with "2. nie" chosen, is accepted as it
# stands, and is saved with 2.
hyk_script_test(hyk_script_wnioski_zwrotu_vat7_8_zapisana
  EXPORT VAT_7_8
  ARGS --podnag @ID@ --request 2 2005 11
  SCRIPT wnioski_zwrotu_vat7_8_zapisana.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = '0' WHERE POE_GIDTyp = 2768 AND POE_GIDLp IN (121, 134) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 9)"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 9"
  AFTER sql "SELECT 'zapisana: ' || PON_Status || ' ' || group_concat(POE_GIDLp || '=' || POE_Opis, ' ') FROM HYK.PodNag JOIN HYK.PodElem ON POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer WHERE PON_GIDNumer = @ID@ AND POE_GIDLp IN (121, 134) GROUP BY PON_GIDNumer"
  EXPECT "?VAT7:Liczba_121 option = 2.00"
         "?VAT7:Liczba_134 option = 2.00"
         "> select ?sStatus 2"
         "> press ?Cli_Zapisz"
         "zapisana: 1 121=2 134=2"
  UNEXPECTED "[E]" "hyk:" "focus: ?VAT7:Liczba_121")
