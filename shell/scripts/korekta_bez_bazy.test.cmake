# A correction with no accepted or approved declaration of its month to correct is refused at the
# computation with message 30415 in its own words (it began "Błąd eksportu:", the exports' prefix),
# in both editions of VAT-7 (17) that compare a correction with its base; closed without saving, nothing is stored.
foreach(wydanie 2018 2018B)
  hyk_script_test(hyk_script_korekta_bez_bazy_${wydanie}
    EXPORT VAT_7_17_${wydanie}
    ARGS --podnag 9043 --request 2 2017 10
    SCRIPT korekta_bez_bazy.txt
    AFTER sql "SELECT 'korekta ' || PON_Korekta || ' licznik ' || PON_LicznikZmian FROM HYK.PodNag WHERE PON_GIDNumer = 9043"
    EXPECT "> press ?PrzeliczButton"
           "! [30415] Nie znaleziono zaakceptowanej lub zatwierdzonej deklaracji za wskazany okres.\n"
           "= Nie" "korekta 0 licznik 0"
    UNEXPECTED "Błąd eksportu" "[E]" "hyk:")
endforeach()
