# A period handed to an export that is none is refused before anything runs, with the argument and
# the range it takes, and status 1: "EXPORT|ARGS|REASON".
set(nr 0)
foreach(wywolanie IN ITEMS
        "OBLICZVAT7|2026,13|argument 2 (miesiac) must be a month 1..12, not 13"
        "OBLICZVAT7|2026,0|argument 2 (miesiac) must be a month 1..12, not 0"
        "OBLICZ_VATUE|2026,5,1,2|argument 2 (okres) must be a quarter 1..4, not 5"
        "OBLICZ_VAT27|2026,13,0,2|argument 2 (okres) must be a month 1..12, not 13"
        "OBLICZZALICZKI_VAT7D|5,2026|argument 1 (kwartal) must be a quarter 1..4, not 5"
        "VATZD_2|--request,1,2026,13|argument 2 (miesiac) must be a month 1..12, not 13")
math(EXPR nr "${nr} + 1")
string(REPLACE "|" ";" wywolanie "${wywolanie}")
list(GET wywolanie 0 eksport)
list(GET wywolanie 1 argumenty)
list(GET wywolanie 2 powod)
string(REPLACE "," ";" argumenty "${argumenty}")
hyk_script_test(hyk_script_zakres_eksport_${nr}
    EXPORT ${eksport}
    RC 1
    ARGS "${argumenty}"
    ID_SQL "SELECT ${hyk_zakres_sumy} FROM HYK.PodNag"
    AFTER sql "SELECT CASE WHEN ${hyk_zakres_sumy} = @ID@ THEN 'PodNag unchanged' ELSE 'PodNag changed' END AS stan FROM HYK.PodNag"
    EXPECT "PodNag unchanged"
           "hyk: export ${eksport}: ${powod}"
    UNEXPECTED "result:"
               "PodNag changed")
endforeach()
