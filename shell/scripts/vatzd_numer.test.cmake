# The number of a new VAT-ZD notification counts the notifications of its own period kind: a month's
# and a quarter's of one PON_Miesiac number apart, and the row the window adds at opening (as a
# month's) is not counted. New notifications of 2021, period 3 (--request 1 VATZD_2 2021 3), the
# last saved read back as year, period, quarter flag and number. Rows "NAME|THE NOTIFICATION SAVED
# BEFORE (none, miesiac, kwartal)|THE NEW ONE (miesiac, kwartal)|READ BACK".
foreach(przypadek IN ITEMS
    "kwartal||kwartal|2021 3 1 1"
    "kwartal_po_miesiecznym|miesiac|kwartal|2021 3 1 1"
    "miesiac_po_kwartalnym|kwartal|miesiac|2021 3 0 1"
    "miesiac_po_miesiecznym|miesiac|miesiac|2021 3 0 2")
  hyk_case("${przypadek}" nazwa przed nowy odczyt)
  set(przygotowanie)
  if(przed)
    set(przygotowanie BEFORE --script "${CMAKE_CURRENT_LIST_DIR}/vatzd_numer_${przed}.txt" --request 1 VATZD_2 2021 3)
  endif()
  hyk_script_test(hyk_script_vatzd_numer_${nazwa}
    EXPORT VATZD_2
    SCRIPT vatzd_numer_${nowy}.txt
    ARGS --request 1 2021 3
    ${przygotowanie}
    AFTER sql "SELECT 'zapisane ' || PON_Rok || ' ' || PON_Miesiac || ' ' || PON_Kwartal || ' ' || PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = (SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7714)"
    EXPECT "> press ?Cli_Zapisz" "zapisane ${odczyt}"
    UNEXPECTED "[E]" "the script stops")
endforeach()
