# A stored VAT-7 (8) shows its general tab under the caption its form writes, " &Ogólne" with its
# leading blank (before, the family's "&Ogólne").
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zakladka_ogolne_7_8.txt "show\n")
hyk_script_test(hyk_script_zakladka_ogolne_7_8
  EXPORT VAT_7
  ARGS --podnag 9086 --request 2
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zakladka_ogolne_7_8.txt
  EXPECT "== Deklaracja VAT-7 (8) [VAT_7_8] ==" "?CurrentTab sheet tab  &Ogólne"
  UNEXPECTED "[E]" "hyk:")
