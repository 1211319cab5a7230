# Marking on the payroll declaration list with the mouse (the sample's three PIT-4 of 2026): a
# click on a row's mark icon marks it; a click elsewhere in a row makes it the anchor, and a
# Shift+click on another row's icon marks exactly the rows between, a Ctrl+Shift+click adds them to
# the marks there are; the row popup's "Zaznacz" marks the
# row and makes it the anchor as Space does. One test per case: "NAME^STEPS^MARKED ROW...", the
# steps separated by "/".
foreach(przypadek IN ITEMS
    "ikona^click ?List 2 1 icon^2: [~check120.ico] 10 | 2026"
    "zakres^click ?List 3/click ?List 1 1 icon shift^1: [~check120.ico] 09 | 2026^2: [~check120.ico] 10 | 2026^3: [~check120.ico] 11 | 2026"
    "dodaj^click ?List 1 1 icon/click ?List 2/click ?List 3 1 icon ctrl shift^1: [~check120.ico] 09 | 2026^2: [~check120.ico] 10 | 2026^3: [~check120.ico] 11 | 2026"
    "menu^click ?List 3 right/menu Zaznacz/click ?List 1 1 icon shift^1: [~check120.ico] 09 | 2026^2: [~check120.ico] 10 | 2026^3: [~check120.ico] 11 | 2026")
  string(REPLACE "^" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki)
  string(REPLACE "/" "\n" kroki "${kroki}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/dekllista_znaczniki_${nazwa}.txt "${kroki}\nshow\nclose\n")
  hyk_script_test(hyk_script_dekllista_znaczniki_${nazwa}
    EXPORT DEKLLISTA
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/dekllista_znaczniki_${nazwa}.txt
    EXPECT "> show" ${przypadek}
    UNEXPECTED "the script stops" "[E]")
endforeach()
