# The payroll import window's list (62) keeps the operator's column layout through its row menu,
# read back from the layouts table under the window's procedure and the list's number.
hyk_script_test(hyk_script_importdekldts_uklad_listy
  EXPORT DEKLLISTA
  SCRIPT importdekldts_uklad_listy.txt
  AFTER sql "SELECT 'uklad ' || FOL_Klucz || ' ' || FOL_ListaNr FROM HYK.FormatyList ORDER BY FOL_ID"
  EXPECT "== Import deklaracji z ZA VU [ImportDeklDTS] =="
         "> key ?BrowseQueue MouseRight"
         "popup:"
         "1 Zapisz układ kolumn"
         "2 Przywróć domyślny układ kolumn"
         "uklad "
         ":1 62"
  UNEXPECTED "[E]")
