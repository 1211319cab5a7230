# The filter panel of the declaration list names its controls: the filter text "Filtr listy", the
# switch "Włącz/wyłącz filtrowanie" and the filter wizard "Konstruktor filtra".
hyk_script_test(hyk_script_ponlista_filtr_panel
  EXPORT PONLISTA
  SCRIPT ponlista_filtr_panel.txt
  ARGS 0
  EXPECT "?FilterString entry =   \"Filtr listy\""
         "?FilterIsWorking check \"\" [ ]  \"Włącz/wyłącz filtrowanie\""
  UNEXPECTED "[E]" "hyk:")
