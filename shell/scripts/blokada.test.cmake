# The locks of the VAT-7 family where the user meets them: typing into a closed control is refused
# (the script stops there with status 1, the window closes without saving) and the typed value is
# not stored. hyk_blokada(NAME EXPORT ARGS WHERE PREVIOUS BEFORE COMMANDS CONTROL VALUE REFUSAL
# STORED SAVE): WHERE finds the declaration of the demo (@ID@ in ARGS and STORED; empty: a new
# one); PREVIOUS ("WHERE,YEAR,PERIOD") moves another declaration to the period before, BEFORE
# ("sql,...") changes the declaration first; the script is COMMANDS (","-separated), the typing and
# SAVE; STORED counts where the typed value was written.
function(hyk_blokada nazwa eksport argumenty gdzie poprzednia przed polecenia kontrolka wartosc odmowa zapisane zapis)
  string(REPLACE "," ";" argumenty "${argumenty}")
  string(REPLACE "sql," "sql;" przed "${przed}")
  if(poprzednia)
    string(REPLACE "," ";" poprzednia "${poprzednia}")
    list(GET poprzednia 0 inna)
    list(GET poprzednia 1 rok)
    list(GET poprzednia 2 miesiac)
    set(przed "sql;UPDATE HYK.PodNag SET PON_Rok = ${rok}, PON_Miesiac = ${miesiac} WHERE ${inna}")
  endif()
  set(id_sql)
  if(gdzie)
    set(id_sql "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie}")
  endif()
  string(REPLACE "," "\n" polecenia "${polecenia}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/blokada_${nazwa}.txt "${polecenia}\ntype ${kontrolka} ${wartosc}\npress ${zapis}\n")
  hyk_script_test(hyk_script_blokada_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/blokada_${nazwa}.txt
    RC 1
    ARGS "${argumenty}"
    BEFORE "${przed}"
    ID_SQL "${id_sql}"
    AFTER sql "SELECT 'wpisane ' || (${zapisane})"
    EXPECT "> type ${kontrolka} ${wartosc}"
           "  ${kontrolka} ${odmowa}"
           "wpisane 0"
           ": type ${kontrolka} ${wartosc}: ${kontrolka} ${odmowa}"
           " the script stops"
    UNEXPECTED "> press ${zapis}"
               "[8090]"
               "[E]")
endfunction()
# One row per generation, "NAME|WHERE|TAB29|TAB58|SENDING ITEM|PREVIOUS|OTHER PERIOD|CARRIED|
# EXPORT|ARGS": the tabs of box 29 and of box 58, the item of the sending reference (0: a form
# never sent), PREVIOUS (empty: the demo has a previous declaration), a period to type, how the
# carried amount refuses typing (its control disabled or read-only), and the export and its
# arguments where the dispatcher is not the way in. Four rules each: the carried amount of box 29
# after "Przelicz" found the previous declaration; the period after "Przelicz"; the boxes of an
# accepted declaration; the boxes of a sent one in "Bufor".
foreach(wiersz IN ITEMS
        "7k14|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Numer = 2|3|2|161||1|is disabled"
        "7k13|PON_GIDTyp = 7696 AND PON_Wersja = 13|3|2|161|PON_GIDTyp = 7696 AND PON_Wersja = 6,2019,1|1|is disabled"
        "7k12|PON_GIDTyp = 7696 AND PON_Wersja = 12|3|2|161||2|is disabled"
        "7_17|PON_GIDTyp = 2768 AND PON_Wersja = 18 AND PON_Miesiac = 11 AND PON_Numer = 2|2|2|161||1|is disabled"
        "7_17_2018b|PON_GIDTyp = 2768 AND PON_Wersja = 18 AND PON_Miesiac = 11 AND PON_Numer = 2|2|2|161||1|is disabled|VAT_7_17_2018B|--podnag,@ID@,--request,2,2017,11"
        "7d8|PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Miesiac = 4|2|2|181||1|is disabled"
        "7k10|PON_GIDTyp = 7696 AND PON_Wersja = 10|2|2|161||1|is disabled"
        "7_16|PON_GIDTyp = 2768 AND PON_Wersja = 17|2|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 16,2016,10|1|does not take that"
        "7d7|PON_GIDTyp = 7712 AND PON_Wersja = 7|2|2|181|PON_GIDTyp = 7712 AND PON_Wersja = 3,2016,1|1|does not take that"
        "7_15|PON_GIDTyp = 2768 AND PON_Wersja = 16|2|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 7,2015,10|1|is disabled"
        "7d6|PON_GIDTyp = 7712 AND PON_Wersja = 6|2|2|181|PON_GIDTyp = 7696 AND PON_Wersja = 5,2015,3|1|is disabled"
        "7_14|PON_GIDTyp = 2768 AND PON_Wersja = 15|2|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 7,2014,8|1|is disabled"
        "7d5|PON_GIDTyp = 7712 AND PON_Wersja = 5|2|2|181||1|is disabled"
        "7k7|PON_GIDTyp = 7696 AND PON_Wersja = 7|3|2|161||2|is disabled"
        "7d4|PON_GIDTyp = 7712 AND PON_Wersja = 4|3|2|181||2|is disabled"
        "7_12|PON_GIDTyp = 2768 AND PON_Wersja = 13|3|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 7,2012,11|1|is disabled"
        "7k6|PON_GIDTyp = 7696 AND PON_Wersja = 6|3|2|161|PON_GIDTyp = 7696 AND PON_Wersja = 5,2012,3|1|is disabled"
        "7d3|PON_GIDTyp = 7712 AND PON_Wersja = 3|3|2|181|PON_GIDTyp = 7696 AND PON_Wersja = 5,2012,3|1|is disabled"
        "7_11|PON_GIDTyp = 2768 AND PON_Wersja = 12|3|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 7,2010,10|1|is disabled"
        "7k5|PON_GIDTyp = 7696 AND PON_Wersja = 5|3|2|161|PON_GIDTyp = 7696 AND PON_Wersja = 6,2010,2|1|is disabled"
        "7d2|PON_GIDTyp = 7712 AND PON_Wersja = 2|3|2|181||1|is disabled"
        "7_10|PON_GIDTyp = 2768 AND PON_Wersja = 11|3|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 7,2009,10|1|is disabled"
        "7d1|PON_GIDTyp = 7712 AND PON_Wersja = 1|3|2|181||1|is disabled"
        "7_9|PON_GIDTyp = 2768 AND PON_Wersja = 10|3|2|161|PON_GIDTyp = 2768 AND PON_Wersja = 7,2008,10|1|is disabled"
        "7_8|PON_GIDTyp = 2768 AND PON_Wersja = 9|3|2|0|PON_GIDTyp = 2768 AND PON_Wersja = 7,2005,10|1|is disabled")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(APPEND wiersz "" "")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 gdzie)
  list(GET wiersz 2 zakladka29)
  list(GET wiersz 3 zakladka58)
  list(GET wiersz 4 wysylka)
  list(GET wiersz 5 poprzednia)
  list(GET wiersz 6 okres)
  list(GET wiersz 7 przeniesiona)
  list(GET wiersz 8 eksport)
  list(GET wiersz 9 argumenty)
  if(NOT eksport)
    set(eksport VAT_7)
    set(argumenty "--podnag,@ID@,--request,2")
  endif()
  set(wpisane58 "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 58 AND POE_KwotaL = 999")
  hyk_blokada(${nazwa}_przeniesiona ${eksport} "${argumenty}" "${gdzie}" "${poprzednia}" ""
              "select ?CurrentTab ${zakladka29},press ?PrzeliczButton" ?VAT7:Liczba_29 999 "${przeniesiona}"
              "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 29 AND POE_KwotaL = 999" ?Cli_Zapisz)
  hyk_blokada(${nazwa}_okres ${eksport} "${argumenty}" "${gdzie}" "" "" "press ?PrzeliczButton" ?PON:Miesiac ${okres}
              "is disabled" "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@ AND PON_Miesiac = ${okres}" ?Cli_Zapisz)
  hyk_blokada(${nazwa}_zaakceptowana ${eksport} "${argumenty}" "${gdzie}" "" "sql,UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
              "select ?CurrentTab ${zakladka58}" ?VAT7:Liczba_58 999 "does not take that" "${wpisane58}" ?Cli_Zapisz)
  if(NOT wysylka STREQUAL "0")
    hyk_blokada(${nazwa}_wyslana ${eksport} "${argumenty}" "${gdzie}" ""
                "sql,UPDATE HYK.PodElem SET POE_Opis = 'REF-BLOKADA' WHERE POE_GIDLp = ${wysylka} AND POE_GIDNumer = (SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie})"
                "select ?CurrentTab ${zakladka58}" ?VAT7:Liczba_58 999 "does not take that" "${wpisane58}" ?Cli_Zapisz)
  endif()
endforeach()
# The oldest forms carry box 29 when they load the declaration of the period (VAT-7 (4), (6) and
# (6a)) or prepare a new one (VAT-7 (7), whose period boxes a computation closes): read-only, and
# what is typed there is refused.
set(wpisane29 "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDLp = 29 AND POE_KwotaL = 999")
hyk_blokada(7_4 VAT_7 "--podnag,@ID@,--request,2" "PON_GIDTyp = 2768 AND PON_Wersja = 4" "PON_GIDTyp = 2768 AND PON_Wersja = 7,2002,5" ""
            "select ?Sheet1 2" ?VAT7:Liczba_29 999 "does not take that" "${wpisane29}" ?SAVE)
hyk_blokada(7_6 VAT_7 "--podnag,@ID@,--request,2" "PON_GIDTyp = 2768 AND PON_Wersja = 6" "PON_GIDTyp = 2768 AND PON_Wersja = 7,2003,5" ""
            "select ?Sheet1 1" ?VAT7:Liczba_29 999 "does not take that" "${wpisane29}" ?SAVE)
hyk_blokada(7_6a VAT_7 "--podnag,@ID@,--request,2" "PON_GIDTyp = 2768 AND PON_Wersja = 7" "PON_GIDTyp = 2768 AND PON_Wersja = 4,2003,10" ""
            "select ?Sheet1 1" ?VAT7:Liczba_29 999 "does not take that" "${wpisane29}" ?SAVE)
hyk_blokada(7_7 VAT_7_7 "--request,1,2004,4" "" "" "" "select ?Sheet1 1" ?VAT7:Liczba_29 999 "does not take that" "${wpisane29}"
            ?Cli_Zapisz)
hyk_blokada(7_7_okres VAT_7_7 "--request,1,2004,4" "" "" "" "press ?PrzeliczButton" ?VAT7:Tekst_4 5 "is disabled"
            "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2004 AND PON_Miesiac = 5" ?Cli_Zapisz)
# The typed tax id of VAT-7 (8) (box 1) is closed out of "Bufor" with the other boxes.
hyk_blokada(7_8_nip VAT_7 "--podnag,@ID@,--request,2" "PON_GIDTyp = 2768 AND PON_Wersja = 9" ""
            "sql,UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 2768 AND PON_Wersja = 9" "select ?CurrentTab 2"
            ?VAT7:Tekst_1 111-111-11-11 "does not take that"
            "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 1 AND POE_Opis = '111-111-11-11'" ?Cli_Zapisz)
