# Accepting a VAT-7D (3) without tax to pay and with advances overpaid writes one receivable line
# for the part of the overpayment that is not credited to future liabilities: kind 2, line 1, due
# on the 25th of the month after the quarter (25 January 2013 for the fourth quarter of 2012),
# with the description of the overpayment difference. Each case: script|credited|line amount.
foreach(przypadek IN ITEMS "tak|200.00|100.00" "nie|0.00|300.00")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 zaliczona)
  list(GET p 2 kwota)
  hyk_script_test(hyk_script_vat7d_platnosc_nadplaty_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_platnosc_nadplaty_${nazwa}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 3 AND PON_Rok = 2012 AND PON_Miesiac = 4"
    EXPECT "> select ?sStatus Zaakceptowana"
           "status 1, 175 ${zaliczona}, linia 1|2|${kwota}|2013-01-25|Płatność wynikająca z różnicy wartości pozycji 59 i 61 deklaracji VAT-7D"
    UNEXPECTED "does not take that" "[8090]"
    AFTER sql "SELECT 'status ' || P.PON_Status || ', 175 ' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 7712 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 175) || ', linia ' || group_concat(T.TRP_GIDLp || '|' || T.TRP_Typ || '|' || printf('%.2f', T.TRP_Kwota) || '|' || date(T.TRP_Termin - 36163 + 2415021) || '|' || T.TRP_Opis) FROM HYK.PodNag P JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = @ID@")
endforeach()
