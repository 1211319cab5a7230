# A filling date that names no day of the calendar, typed into its box, is refused there with 2861
# naming the box, and the box gets back its stored date; the user types a real date in the same
# window and saves: the stored row holds that date and its day number (not day 0, written to the
# file as 1800-12-28). Rows "NAME|PON_GIDNumer|TAB|box".
foreach(przypadek IN ITEMS "vat7_17|9043|3|74" "vat7k_11|9058|3|74")
  hyk_case("${przypadek}" nazwa id zakladka pole)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_data_wypelnienia_${nazwa}.txt
                   "select ?CurrentTab ${zakladka}\ntype ?VAT7:Tekst_102 31-02-2017\ntype ?VAT7:Tekst_102 15-02-2017\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat7_data_wypelnienia_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_data_wypelnienia_${nazwa}.txt
    AFTER sql "SELECT 'zapisana data=' || POE_Opis || ' dzien=' || CAST(POE_KwotaL AS INTEGER) FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 102"
    EXPECT "> type ?VAT7:Tekst_102 31-02-2017"
           "! [2861] Data 31-02-2017 w polu ${pole}. Data wypełnienia formularza nie jest datą istniejącego dnia (DD-MM-RRRR). Data nie została przyjęta."
           "zapisana data=15-02-2017 dzien=78942"
    UNEXPECTED "[E]" "the script stops")
endforeach()
