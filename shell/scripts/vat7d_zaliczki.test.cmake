# The VAT-7D windows' advance proposals, advances, amount to pay, overpayment and the two check
# boxes of the overpayment-credit request are worked out by the computation and the recalculation,
# never typed: in every version with the advances tab and in every status a typed amount or a
# click is refused and nothing of it is stored. Each case: name|version|period|status set before.
set(hyk_vat7d_zaliczki_przypadki
    "d1|1|2009|4|"
    "d2|2|2010|4|"
    "d3|3|2012|4|"
    "d4|4|2013|1|"
    "d5|5|2013|2|"
    "d5_zatwierdzona|5|2013|2|2"
    "d6|6|2015|4|"
    "d7|7|2016|2|"
    "d8|8|2016|4|"
    "d8_zaakceptowana|8|2016|3|")
foreach(przypadek IN LISTS hyk_vat7d_zaliczki_przypadki)
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 rok)
  list(GET p 3 kwartal)
  list(GET p 4 status)
  set(gdzie "PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}")
  set(przed)
  if(NOT status STREQUAL "")
    set(przed BEFORE sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE ${gdzie}")
  endif()
  hyk_script_test(hyk_script_vat7d_zaliczki_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_zaliczki_siatka.txt
    ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    RC 1
    EXPECT "> type ?VAT7:Liczba_165 999" "?VAT7:Liczba_165 does not take that"
           "stored 999: 0, box 173 as computed: 1"
    AFTER sql "SELECT 'stored 999: ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_KwotaL = 999) || ', box 173 as computed: ' || (SELECT COUNT(*) FROM HYK.PodElem A JOIN HYK.PodElem B ON B.POE_GIDNumer = A.POE_GIDNumer AND B.POE_GIDLp = 94 JOIN HYK.PodElem C ON C.POE_GIDNumer = A.POE_GIDNumer AND C.POE_GIDLp = 171 JOIN HYK.PodElem D ON D.POE_GIDNumer = A.POE_GIDNumer AND D.POE_GIDLp = 172 WHERE A.POE_GIDNumer = @ID@ AND A.POE_GIDLp = 173 AND A.POE_KwotaL = max(B.POE_KwotaL - C.POE_KwotaL - D.POE_KwotaL, 0))"
    UNEXPECTED "[8090]")
endforeach()

# Page 2: the amount to pay after the advances in "Bufor" (where the other boxes of the page take
# amounts), and the request's "tak" check box, in the probe's VAT-7D (5) and the newest VAT-7D (8).
foreach(przypadek IN ITEMS "strona2_d5|strona2|5|2013|2|type ?VAT7:Liczba_173 1|?VAT7:Liczba_173"
                           "strona2_d8|strona2|8|2016|4|type ?VAT7:Liczba_173 1|?VAT7:Liczba_173"
                           "wniosek_d5|wniosek|5|2013|2|press ?VAT7:Liczba_75_Tak|?VAT7:Liczba_75_Tak"
                           "wniosek_d8|wniosek|8|2016|4|press ?VAT7:Liczba_75_Tak|?VAT7:Liczba_75_Tak")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 skrypt)
  list(GET p 2 wersja)
  list(GET p 3 rok)
  list(GET p 4 kwartal)
  list(GET p 5 polecenie)
  list(GET p 6 pole)
  hyk_script_test(hyk_script_vat7d_zaliczki_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_zaliczki_${skrypt}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}"
    RC 1
    EXPECT "> ${polecenie}" "${pole} does not take that" "stored 1: 0, status 0"
    AFTER sql "SELECT 'stored 1: ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (136, 173) AND POE_KwotaL = 1) || ', status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    UNEXPECTED "[8090]")
endforeach()
