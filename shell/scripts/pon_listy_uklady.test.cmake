# The declaration editor's attached declarations list (8) and payments list (66) keep the user's
# column layouts through their row menus (right click, Shift+F10, Ctrl+digit), read back from the
# layouts table under the editor's procedure and each list's number.
hyk_script_test(hyk_script_pon_listy_uklady
  EXPORT PONLISTA
  SCRIPT pon_listy_uklady.txt
  ARGS 0
  AFTER sql "SELECT 'uklad ' || FOL_Klucz || ' ' || FOL_ListaNr FROM HYK.FormatyList ORDER BY FOL_ID"
  EXPECT "> key ?BrowseZalaczniki Shift+F10"
         "popup:"
         "1 Zapisz układ kolumn"
         "2 Przywróć domyślny układ kolumn"
         "> key ?BrowseQueue MouseRight"
         "popup:"
         "> key ?BrowseQueue Ctrl+2"
         "uklad 8638:1 8"
  UNEXPECTED "uklad 8638:1 66" "[E]")
