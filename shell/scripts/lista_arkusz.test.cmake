# "Eksport do arkusza" of the declaration lists writes the list into the workbook the user names
# (the file dialog proposes the list's title): the payroll, user-defined and VAT declaration
# lists, each on a period of the sample, the workbook read back (a date not given is an empty cell,
# not day 0). Rows "NAME|PROCEDURE AND
# ARGUMENTS|STEPS BEFORE (split by ^)|HEADER|A ROW" (cells split by ~).
foreach(przypadek IN ITEMS
    "dekllista|DEKLLISTA||Miesiąc~Rok~Data obliczenia|11~2026~31.12.2026"
    "ponlista|PONLISTA 0|select ?sSymbol CIT-8^set ?lFiltrMiesiac off^set ?lFiltrRok on^type ?lRok 2025|Numer~Okres od~Okres do~Data obliczenia~Status~Wersja|CIT-8/0/2025~01.12.2025~31.12.2025"
    "vat7lista|VAT7LISTA|type ?lRok 2026^type ?lMiesiac 11|Rodzaj~Data~Data obliczenia~Status~Wersja|VAT-7~2026.11")
  hyk_case("${przypadek}" nazwa okno kroki naglowek wiersz)
  string(REPLACE "~" " | " naglowek "${naglowek}")
  string(REPLACE "~" " | " wiersz "${wiersz}")
  string(REPLACE " " ";" okno "${okno}")
  list(POP_FRONT okno procedura)
  if(kroki)
    string(REPLACE "^" "\n" kroki "${kroki}\n")
  endif()
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/lista_arkusz_${nazwa}.txt)
  hyk_write_script(${skrypt} "${kroki}press Eksport do arkusza\nanswer lista.xlsx\n")
  hyk_script_test(hyk_script_lista_arkusz_${nazwa}
    EXPORT ${procedura}
    ARGS ${okno}
    SCRIPT ${skrypt}
    SHEETS @DIR@/lista.xlsx
    EXPECT "? file \"Eksport do arkusza kalkulacyjnego\" [Lista deklaracji.xlsx]"
           "arkusz lista.xlsx: ${naglowek}\n"
           "arkusz lista.xlsx: ${wiersz}"
    UNEXPECTED "[1002]" "brak pliku" "the script stops" "28.12.1800")
endforeach()
