# A birth date typed as a date on the company card is taken only when it is a day of the calendar:
# a day the month does not have (30 February, 29 February of a common year, 31 April) is refused
# by the field's name and the stored date stays; 29 February of a leap year is stored as its day
# number.
set(hyk_urodzenie "SELECT 'urodzony', FRM_DataUrodzenia FROM HYK.Firma WHERE FRM_Pozycja = 1")
set(hyk_urodzenie_kroki)
foreach(data 1970-02-30 1970-02-29 1970-04-31)
  list(APPEND hyk_urodzenie_kroki "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = '${data}' WHERE FRM_Pozycja = 1"
                                  "sql|${hyk_urodzenie}")
endforeach()
set(hyk_urodzenie_odmowa "FRM_DataUrodzenia (data urodzenia podatnika): podaj numer dnia (dzień 0 = 28.12.1800) albo datę RRRR-MM-DD")
hyk_script_test(hyk_firma_data_urodzenia
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = '1972-02-29' WHERE FRM_Pozycja = 1"
       "sql|${hyk_urodzenie}"
       ${hyk_urodzenie_kroki}
  EXPECT "urodzony\t62519"
         "${hyk_urodzenie_odmowa}" "urodzony\t62519"
         "${hyk_urodzenie_odmowa}" "urodzony\t62519"
         "${hyk_urodzenie_odmowa}" "urodzony\t62519"
  UNEXPECTED "urodzony\t61790" "urodzony\t61789" "urodzony\t61850")
