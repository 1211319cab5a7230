# A positive amount typed into the debtor's input-tax correction under art. 89b(1), which the version's
# file takes only as 0 or less, is refused at the box with 2861 naming it, and the box keeps 0; a
# negative is taken. On every version of the VAT-7 family that has the box (VAT-7 (15) on, VAT-7K (9)
# on, VAT-7D (6) on). Rows "NAME|PON_GIDNumer|TAB|the PON_Wersja the declaration is made of (empty:
# as stored)".
foreach(przypadek IN ITEMS
    "vat7_15|9070|3|" "vat7_16|9064|3|" "vat7_17|9043|3|" "vat7_18|9049|3|" "vat7_19|9003|3|20" "vat7_20|9009|3|"
    "vat7k_9|9068|3|" "vat7k_10|9066|3|" "vat7k_11|9058|3|" "vat7k_12|9060|3|" "vat7k_13|9062|3|" "vat7k_14|9011|3|"
    "vat7d_6|9099|3|" "vat7d_7|9101|3|" "vat7d_8|9015|3|")
  hyk_case("${przypadek}" nazwa id zakladka wersja)
  set(przed)
  if(wersja)
    set(przed sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE PON_GIDNumer = ${id}")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat7_pola_niedodatnie_${nazwa}.txt
                   "select ?CurrentTab ${zakladka}\ntype ?VAT7:Liczba_83 100\ntype ?VAT7:Liczba_83 -40\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat7_pola_niedodatnie_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    BEFORE ${przed}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat7_pola_niedodatnie_${nazwa}.txt
    AFTER sql "SELECT 'zapisane 83=' || printf('%.2f', COALESCE((SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 83), 0))"
    EXPECT "> type ?VAT7:Liczba_83 100"
           "! [2861] Kwota 100"
           "w polu ?VAT7:Liczba_83 nie może być dodatnia: pole przyjmuje 0 lub kwotę ujemną. Kwota nie została przyjęta."
           "zapisane 83=-40.00"
    UNEXPECTED "[E]" "the script stops")
endforeach()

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
