# A refund taken away by the recalculation takes the faster-refund request (box 70, VAT-ZT) with
# it: the box, disabled while there is nothing to refund, no longer keeps "1. tak", and no VAT-ZT
# annex is written beside a declaration that asks for no refund. Every form of the refund rule that
# ties box 70 to the 25-day term: VAT-7K (12) and VAT-7 (18).
foreach(przypadek IN ITEMS "7k12|VAT_7K_12|9060|2018|1" "7_18|VAT_7_18|9049|2018|3")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 id)
  list(GET przypadek 3 rok)
  list(GET przypadek 4 okres)
  hyk_script_test(hyk_script_zwrot_przyspieszony_bez_zwrotu_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    SCRIPT zwrot_przyspieszony_bez_zwrotu.txt
    AFTER sql "SELECT 'zwrot ' || printf('%.2f', SUM(CASE WHEN E.POE_GIDLp = 98 THEN E.POE_KwotaL END)) || ' rodzaj ' || printf('%.2f', SUM(CASE WHEN E.POE_GIDLp = 154 THEN E.POE_KwotaL END)) || ' wniosek ' || MAX(CASE WHEN E.POE_GIDLp = 134 THEN E.POE_Opis END) || ' VAT-ZT ' || (SELECT COUNT(*) FROM HYK.PodNag Z WHERE Z.PON_Glowna = P.PON_GIDNumer AND Z.PON_GIDTyp = 2771) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = ${id} GROUP BY P.PON_GIDNumer"
    EXPECT "> select ?VAT7:Liczba_154 2"
           "> type ?VAT7:Liczba_116 20000"
           "?VAT7:Liczba_98 spin = 0.00 (disabled)"
           "> press ?Cli_Zapisz"
           "zwrot 0.00 rodzaj 0.00 wniosek 0 VAT-ZT 0"
    UNEXPECTED "[E]"
               "? ["
               "hyk: ")
endforeach()
