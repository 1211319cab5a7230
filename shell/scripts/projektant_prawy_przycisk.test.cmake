# A right click below the rows of a designer's list is a click on no row: the header menu of the
# column layouts, and the selected definition stays the one the next action takes.
hyk_script_test(hyk_script_projektant_prawy_przycisk
  EXPORT DPNLISTA
  SCRIPT projektant_prawy_przycisk.txt
  # Fewer definitions than the list has rows, so that row 9 lies below the last one.
  BEFORE sql "DELETE FROM HYK.DefPodNag WHERE DPN_Symbol LIKE '%PIT-%'"
  EXPECT "> click ?List 9 right"
         "popup:"
         "1 Zapisz układ kolumn"
         "> press ?Change"
         "?DPN:Symbol entry = CIT-8/O"
  UNEXPECTED "?DPN:Symbol entry = JPK_V7M")
