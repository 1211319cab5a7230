# The forms' own period spins take only a real period, as the lists' spins do: a month, quarter or
# year out of the spin's range is refused with the list's message, the script stops there, and the
# declarations stored are those of the demo (nothing added, changed or left behind). One test per
# value: "SCRIPT|EXPORT|ARGS|COMMAND|RANGE", the form opened by shell/scripts/zakres_SCRIPT.txt.
set(nr 0)
foreach(zakres IN ITEMS
        "vat7_20|VAT7LISTA||type ?PON:Miesiac 13|1..12"
        "vat7_20|VAT7LISTA||type ?PON:Miesiac 0|1..12"
        "vat7_20|VAT7LISTA||type ?PON:Rok 1989|1990..2100"
        "vat7_20|VAT7LISTA||type ?PON:Rok 2101|1990..2100"
        "vat7k_14|VAT7LISTA||type ?PON:Miesiac 5|1..4"
        "vat7_15|VAT7LISTA||type ?PON:Rok 2003|2004..2100"
        "vat7_6|VAT7LISTA||type ?VAT7:Tekst_4 13|1..12"
        "vatue_5|VAT7LISTA||type ?PON:Rok 1989|1990..2100"
        "vatue_3|VAT7LISTA||type ?PON:Rok 2003|2004..2100"
        "vat27_1|VAT7LISTA||type ?PON:Miesiac 5|3..4"
        "vatzd|VATZD_2|--request,1,2026,11|type ?PON:Rok 1989|1990..2100"
        "dra|DEKLLISTA||type ?PON:Miesiac 13|1..12"
        "dekllista|DEKLLISTA||type ?lMiesiac 13|1..12"
        "dekllista|DEKLLISTA||type ?lRok 1899|1900..9999"
        "ponedycja|PONLISTA|0|type ?PON:Rok 1989|1990..2100")
  math(EXPR nr "${nr} + 1")
  string(REPLACE "|" ";" zakres "${zakres}")
  list(GET zakres 0 skrypt)
  list(GET zakres 1 eksport)
  list(GET zakres 2 argumenty)
  list(GET zakres 3 polecenie)
  list(GET zakres 4 przedzial)
  string(REPLACE "," ";" argumenty "${argumenty}")
  string(REGEX REPLACE "^type ([^ ]+) (.*)$" "\\1 does not take \"\\2\": it takes ${przedzial}" powod "${polecenie}")
  file(READ ${CMAKE_SOURCE_DIR}/shell/scripts/zakres_${skrypt}.txt otwarcie)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zakres_${nr}.txt "${otwarcie}${polecenie}\nshow\n")
  hyk_script_test(hyk_script_zakres_${nr}_${skrypt}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zakres_${nr}.txt
    RC 1
    ARGS "${argumenty}"
    ID_SQL "SELECT ${hyk_zakres_sumy} FROM HYK.PodNag"
    AFTER sql "SELECT CASE WHEN ${hyk_zakres_sumy} = @ID@ THEN 'PodNag unchanged' ELSE 'PodNag changed' END AS stan FROM HYK.PodNag"
    EXPECT "> ${polecenie}"
           "PodNag unchanged"
           ": ${polecenie}: ${powod}"
           " the script stops"
    UNEXPECTED "> show"
               "[1012]"
               "[8090]"
               "PodNag changed")
endforeach()
