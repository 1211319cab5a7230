# The annexes of VAT-7 (17) and its edition 2018B as a save writes them. A correction asking for
# both refunds gets an ORD-ZU, a VAT-ZZ and a VAT-ZT beside its VAT-ZD, each of its own kind, tax
# kind and version, numbered in its own sequence of the period, with its justification and its
# items (a company's taxpayer rows at each kind's ordinals, VAT-ZZ reason 4 split in two, the
# amounts). Opened again with box 7 "złożenie" and box 66 "nie", the ORD-ZU and VAT-ZZ headers go.
# VAT-7 (16) and (15) write the same on the sample's declarations of November 2016 and 2015,
# VAT-7 (14) on its September 2014 and VAT-7 (13) on its March 2013, with ORD-ZU of version 2; VAT-7 (12) on its December 2012 the
# same without a VAT-ZD, which that form has not.
# Each case: name | the procedure | the declaration | its period | the ORD-ZU version | VAT-ZD (1).
set(zalaczniki_17_naglowki "SELECT 'zalacznik ' || PON_GIDTyp || ' podatek ' || PON_TypPodatku || ' wersja ' || PON_Wersja || ' nr ' || PON_Numer || ' status ' || PON_Status || ' [' || PON_TrescUzasadnienia || ']' FROM HYK.PodNag WHERE PON_Glowna = @ID@")
set(zalaczniki_17_elementy "SELECT 'elementy ' || Z.PON_GIDTyp || ': ' || (SELECT group_concat(x, ' ') FROM (SELECT E.POE_GIDLp || '/' || E.POE_Pozycja || CASE WHEN E.POE_KwotaL <> 0 AND E.POE_GIDLp > 10 THEN '=' || printf('%.2f', E.POE_KwotaL) ELSE '' END AS x FROM HYK.PodElem E WHERE E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer ORDER BY E.POE_GIDLp)) FROM HYK.PodNag Z WHERE Z.PON_Glowna = @ID@ AND Z.PON_GIDTyp <> 7714 UNION ALL SELECT 'powod ' || length(POE_Opis) || ' [' || substr(POE_Opis, -17) || ']' FROM HYK.PodElem E JOIN HYK.PodNag Z ON E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer WHERE Z.PON_Glowna = @ID@ AND Z.PON_GIDTyp = 2770 AND E.POE_GIDLp IN (11, 12)")
foreach(przypadek IN ITEMS
    "2018b|VAT_7_17_2018B|9043|2017;10|3|1"
    "7_17|VAT_7_17|9043|2017;10|3|1"
    "7_16|VAT_7_16|9064|2016;11|2|1"
    "7_15|VAT_7_15|9070|2015;11|2|1"
    "7_14|VAT_7_14|9078|2014;9|2|1"
    "7_13|VAT_7_13|9074|2013;3|2|1"
    "7_12|VAT_7_12|9072|2012;12|2|0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 id)
  list(GET przypadek 3 rok)
  list(GET przypadek 4 miesiac)
  list(GET przypadek 5 ordzu)
  list(GET przypadek 6 zd)
  if(zd)
    set(zd_oczekiwany "zalacznik 7714 podatek 23 wersja 1 nr 1 status 0 []")
    set(zd_nieoczekiwany)
  else()
    set(zd_oczekiwany)
    set(zd_nieoczekiwany "zalacznik 7714")
  endif()
  string(REPLACE "@ID@" "${id}" naglowki "${zalaczniki_17_naglowki}")
  string(REPLACE "@ID@" "${id}" elementy "${zalaczniki_17_elementy}")
  hyk_script_test(hyk_script_zalaczniki_rodzaje_${nazwa}
    EXPORT ${procedura}
    SCRIPT zalaczniki_rodzaje_17.txt
    ARGS --podnag ${id} --request 2 "${rok};${miesiac}"
    AFTER sql "${naglowki} UNION ALL ${elementy} ORDER BY 1"
    EXPECT "> press ?Cli_Zapisz"
           "elementy 2769: 1/1 2/101 3/5 4/6 5/8 10/77"
           "elementy 2770: 1/1 2/101 3/4 4/5 5/7 10/109 11/8=4.00 12/18=4.00 13/9=150.00"
           "elementy 2771: 1/1 2/101 3/4 4/5 5/7 10/109 11/10=75.00"
           "powod 250 [lub kwotę różnicy]"
           "powod 37 [ z tej deklaracji]"
           "zalacznik 2769 podatek 19 wersja ${ordzu} nr 1 status 0 [Korekta omyłki]"
           "zalacznik 2770 podatek 20 wersja 5 nr 1 status 0 [Zwrot nadwyżki]"
           "zalacznik 2771 podatek 21 wersja 5 nr 1 status 0 [Zwrot w 25 dni]"
           ${zd_oczekiwany}
    UNEXPECTED "[E]"
               "hyk:"
               ${zd_nieoczekiwany})
  hyk_script_test(hyk_script_zalaczniki_rodzaje_${nazwa}_usuniete
    EXPORT ${procedura}
    SCRIPT zalaczniki_rodzaje_17_bez.txt
    ARGS --podnag ${id} --request 2 "${rok};${miesiac}"
    BEFORE --script ${CMAKE_SOURCE_DIR}/shell/scripts/zalaczniki_rodzaje_17.txt --podnag ${id} --request 2 ${procedura} ${rok} ${miesiac}
    AFTER sql "${naglowki} ORDER BY 1"
    EXPECT "> press ?Cli_Zapisz"
           "zalacznik 2771 podatek 21 wersja 5 nr 1 status 0 [Zwrot w 25 dni]"
           ${zd_oczekiwany}
    UNEXPECTED "zalacznik 2769"
               "zalacznik 2770"
               "[E]"
               "hyk:"
               ${zd_nieoczekiwany})
endforeach()
