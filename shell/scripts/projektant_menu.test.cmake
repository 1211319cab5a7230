# The row menus of the definition list and of the editor's field list: the users' column layouts
# are kept and dropped through them (right click, Shift+F10, Ctrl+digit), read back from the
# layouts table under each list's procedure and list number.
hyk_script_test(hyk_script_projektant_menu
  EXPORT DPNLISTA
  SCRIPT projektant_menu.txt
  AFTER sql "SELECT 'uklad ' || FOL_Klucz || ' ' || FOL_ListaNr FROM HYK.FormatyList ORDER BY FOL_ID"
  EXPECT "> key ?List MouseRight"
         "popup:"
         "1 Zapisz układ kolumn"
         "2 Przywróć domyślny układ kolumn"
         "> key ?List Shift+F10"
         "popup:"
         "> key ?List Ctrl+2"
         "uklad 8639:1 19"
  UNEXPECTED "uklad 8640:1 20")
