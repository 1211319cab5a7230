# The payment line a VAT-7 (9) gets when it is accepted, read back from TraPlat: the tax of box 53
# as kind 1 due the 25th of the next month; a refund of box 56 as one kind-2 line of the whole
# box, due 60 days after that 25th (25 December 2008 + 60 days = 23 February 2009). Each case:
# name|the stored status and line (line|kind|amount|due date).
foreach(przypadek IN ITEMS "podatek|status 1, lines 1|1|2542.00|2008-12-25"
                           "zwrot|status 1, lines 1|2|800.00|2009-02-23")
  string(FIND "${przypadek}" "|" kreska)
  string(SUBSTRING "${przypadek}" 0 ${kreska} nazwa)
  math(EXPR od "${kreska} + 1")
  string(SUBSTRING "${przypadek}" ${od} -1 zapis)
  hyk_script_test(hyk_script_vat7_9_platnosc_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 10 AND PON_Rok = 2008 AND PON_Miesiac = 11"
    SCRIPT vat7_9_platnosc_${nazwa}.txt
    EXPECT "== Deklaracja VAT-7 (9) [VAT_7_9] ==" "${zapis}"
    UNEXPECTED "[8090]" "[E]" "hyk:" "does not take that"
    AFTER sql "SELECT 'status ' || P.PON_Status || ', lines ' || group_concat(T.TRP_GIDLp || '|' || T.TRP_Typ || '|' || printf('%.2f', T.TRP_Kwota) || '|' || date(T.TRP_Termin - 36163 + 2415021)) FROM HYK.PodNag P LEFT JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = @ID@")
endforeach()
