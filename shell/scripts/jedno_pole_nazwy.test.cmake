# A natural person's name is typed in box 9 of VAT-7 (8) (box 8 of VAT-7 (7)), the forms' one name
# box for every taxpayer: it stays open for a person and is saved as typed. VAT-7 (9), which has the
# person's surname, first name and birth date boxes, keeps the company's name box closed for a
# person. Each case: name|export|request and period (a new declaration)|the page of the
# boxes|what box 9 is typed with (none: only shown)|what the window and the read-back show.
foreach(przypadek IN ITEMS
    "7|VAT_7_7|1,2010,3||Kowalski, Jan, 1970-05-01|?VAT7:Tekst_7 entry = Kowalski, Jan, 1970-05-01  \"8. Nazwa|7=Kowalski, Jan, 1970-05-01"
    "8|VAT_7_8|1,2005,12|select ?CurrentTab 2|Kowalski, Jan Maria, 1970-05-01|?VAT7:Tekst_7 entry = Kowalski, Jan Maria, 1970-05-01  \"9. Nazwa|7=Kowalski, Jan Maria, 1970-05-01"
    "9|VAT_7_9|1,2010,3|select ?CurrentTab 2||?VAT7:Tekst_7 entry =  (disabled)|?VAT7:Tekst_157 entry = Kowalski,")
  hyk_case("${przypadek}" nazwa eksport okres strona wpisana okno zapisana)
  string(REPLACE "," ";" okres "${okres}")
  list(GET okres 0 zadanie)
  list(REMOVE_AT okres 0)
  set(polecenia "${strona}\n")
  if(NOT wpisana STREQUAL "")
    string(APPEND polecenia "type ?VAT7:Tekst_7 ${wpisana}\nshow\npress ?Cli_Zapisz\n")
  else()
    string(APPEND polecenia "show\n")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/jedno_pole_nazwy_${nazwa}.txt "${polecenia}")
  set(argumenty --request ${zadanie} ${okres})
  set(odczyt)
  if(NOT wpisana STREQUAL "")
    list(GET okres 0 rok)
    list(GET okres 1 miesiac)
    set(odczyt AFTER sql "SELECT POE_GIDLp || '=' || POE_Opis FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 2768 AND PON_Rok = ${rok} AND PON_Miesiac = ${miesiac} AND POE_GIDLp = 7")
  endif()
  hyk_script_test(hyk_script_jedno_pole_nazwy_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/jedno_pole_nazwy_${nazwa}.txt
    BEFORE sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = '1970-05-01' WHERE FRM_Pozycja = 1"
    ${odczyt}
    EXPECT "${okno}" "${zapisana}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
