# "Bufor" to "Zatwierdzona" on a VAT-7K (6): typing box 61 fills box 63 (60 days) and leaves boxes
# 62 and 64 at 0, the approver shows the current operator, the declaration is stored with status 2
# and its approver, and the refund line (kind 2, line 1, 1000.00) falls due 60 days after the
# 25th of the month after the quarter (1 March 2013 for the fourth quarter of 2012).
hyk_script_test(hyk_script_vat7k_6_zatwierdzenie
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7k_6_zatwierdzenie.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Glowna = 0"
  EXPECT "> type ?VAT7:Liczba_98 1000" "?VAT7:Liczba_150 spin = 0.00" "?VAT7:Liczba_98 spin = 1000.00"
         "?VAT7:Liczba_147 spin = 1000.00" "?VAT7:Liczba_140 spin = 0.00"
         "> select ?sStatus Zatwierdzona" "?sZatwierdzil entry = ADMIN"
         "status 2, approver 1, lines 1|2|1000.00|2013-03-01"
  UNEXPECTED "does not take that" "[8090]"
  AFTER sql "SELECT 'status ' || P.PON_Status || ', approver ' || P.PON_OpeZatNumer || ', lines ' || group_concat(T.TRP_GIDLp || '|' || T.TRP_Typ || '|' || printf('%.2f', T.TRP_Kwota) || '|' || date(T.TRP_Termin - 36163 + 2415021)) FROM HYK.PodNag P LEFT JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = @ID@")

# A refund split that does not add up to box 61 stops the change of status: the focus goes to box
# 63 (60 days) without a message, the declaration stays in "Bufor" and no payment line is written.
hyk_script_test(hyk_script_vat7k_6_podzial_zwrotu
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7k_6_podzial_zwrotu.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Glowna = 0"
  EXPECT "> select ?sStatus Zaakceptowana" "focus: ?VAT7:Liczba_147" "status 0, lines 0"
  UNEXPECTED "does not take that" "[8090]"
  AFTER sql "SELECT 'status ' || PON_Status || ', lines ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@")

# The status drop list saves the declaration in place only when the chosen text differs from the
# shown one: "Bufor" chosen again leaves the stored row and its change counter as they were, where
# "Zaakceptowana" stores status 1 at once (the counter moves) and the window then closes: the status
# change stored it whole. Each case: status|rc|stored.
foreach(przypadek IN ITEMS "bufor|0|status 0, changes 0" "zaakceptowana|0|status 1, changes 2")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 rc)
  list(GET p 2 zapis)
  hyk_script_test(hyk_script_vat7k_6_status_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7k_6_status_${nazwa}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Glowna = 0"
    RC ${rc}
    EXPECT "> select ?sStatus" "${zapis}"
    UNEXPECTED "[8090]"
    AFTER sql "SELECT 'status ' || PON_Status || ', changes ' || PON_LicznikZmian FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
endforeach()

# Back to "Bufor" while the payment line cannot be deleted (it is partly settled): the deletion is
# refused with its message, the declaration stays "Zaakceptowana", its payment line and its posting
# scheme stay as they were.
set(hyk_vat7k_6 "PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Glowna = 0")
hyk_script_test(hyk_script_vat7k_6_bufor_odmowa
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7k_6_bufor_odmowa.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_SchematTyp = 4352, PON_SchematNumer = 5 WHERE ${hyk_vat7k_6}"
         && sql "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 1, 4304, 1, 1, 0, 'PLN', 1, 79200, 20, 'Przelew', 300, 200, 300, 200 FROM HYK.PodNag WHERE ${hyk_vat7k_6}"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${hyk_vat7k_6}"
  EXPECT "> select ?sStatus Bufor" "[8322]" "status 1, scheme 5, lines 1"
  UNEXPECTED "[8090]"
  AFTER sql "SELECT 'status ' || PON_Status || ', scheme ' || PON_SchematNumer || ', lines ' || (SELECT COUNT(*) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@")
