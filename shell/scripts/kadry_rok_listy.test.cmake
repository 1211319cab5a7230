# The list's year for an annual form: a year the user typed stays when the kind is chosen, and
# otherwise an annual tax return (PIT-4R, PIT-8AR, CIT-8: filed after its year) proposes the last year
# that has ended, on a January day as on the tests' day (31 December, whose year has not ended). A new
# declaration takes the list's year, and its editor shows the year without a month. Rows: name|day|arguments (split by ^)|script steps (split by
# ^)|expected (split by ^).
foreach(przypadek IN ITEMS
    "pit4r_styczen_wpisany|2027-01-15|--aplikacja^kadry^0|set ?lFiltrRok on^type ?lRok 2026^select ?sSymbol PIT-4R^show^menu wersja 3^close^close|?lRok spin = 2026^== Deklaracja PIT-4R/1/2026 [PonEdycja] =="
    "pit4r_styczen|2027-01-15|--aplikacja^kadry^0|select ?sSymbol PIT-4R^show^close|?lRok spin = 2026"
    "pit8ar_grudzien|2026-12-31|--aplikacja^kadry^0|select ?sSymbol PIT-8AR^show^close|?lRok spin = 2025"
    "pit8ar_grudzien_wpisany|2026-12-31|--aplikacja^kadry^0|type ?lRok 2026^select ?sSymbol PIT-8AR^show^close|?lRok spin = 2026"
    "cit8_styczen|2027-01-15|0|press ?PopupButton^close^close|== Deklaracja CIT-8/1/2026 [PonEdycja] ==")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa dzien argumenty kroki oczekiwane)
  string(REPLACE "^" ";" argumenty "${argumenty}")
  string(REPLACE "^" "\n" kroki "${kroki}")
  string(REPLACE "^" ";" oczekiwane "${oczekiwane}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/kadry_rok_${nazwa}.txt "${kroki}\n")
  hyk_script_test(hyk_kadry_rok_${nazwa}
    EXPORT PONLISTA
    ARGS ${argumenty}
    NEWDB init
    DAY ${dzien}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/kadry_rok_${nazwa}.txt
    EXPECT ${oczekiwane}
    UNEXPECTED "[E]" "hyk:" "?PON:Miesiac")
endforeach()
