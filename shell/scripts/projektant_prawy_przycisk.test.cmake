# A right click below the rows of a designer's list is a click on no row: the header menu of the
# column layouts, and the selected definition stays the one the next action takes.
hyk_script_test(hyk_script_projektant_prawy_przycisk
  EXPORT DPNLISTA
  SCRIPT projektant_prawy_przycisk.txt
  EXPECT "> click ?List 9 right"
         "popup:"
         "1 Zapisz układ kolumn"
         "> press ?Change"
         "?DPN:Symbol entry = CIT-8/O"
  UNEXPECTED "?DPN:Symbol entry = JPK_V7M")
