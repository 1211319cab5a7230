# A right click on the headers of the declaration list (either list) opens the column layouts'
# menu; its first item keeps the list's layout for the user, read back from the layouts table under
# the list's number (273 the list, 10 the older list).
foreach(przypadek "VAT7LISTA|273" "VAT7LISTA_NOWA_VAT7KOR|10")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 eksport)
  list(GET p 1 numer)
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_lista_deklaracji_naglowek_${nazwa}
    EXPORT ${eksport}
    SCRIPT lista_deklaracji_naglowek.txt
    AFTER sql "SELECT 'uklad listy ' || FOL_ListaNr || ' ' || FOL_Nazwa FROM HYK.FormatyList"
    EXPECT "> click ?List 0 1 right"
           "popup:"
           "1 Zapisz układ kolumn"
           "2 Przywróć domyślny układ kolumn"
           "uklad listy ${numer} Domyślny")
endforeach()
