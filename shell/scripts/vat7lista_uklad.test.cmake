# The declaration list under a column layout the user saved (HYK.FormatyList): the mark column
# narrowed to 11 or less without a header shows its icon alone, and the mark icon toggles the
# mark in whichever column the layout moved the kind column to.
set(uklad_reszta "56R(2)|M~Data obliczenia~L@d17@#12#*80L(2)|M~Status~@s20@#17#*80L(2)|M~Wersja~@s20@#22#*")
macro(uklad_listy format)
  set(uklad_sql "INSERT INTO HYK.FormatyList VALUES(1, 1, 'ERP VT', '8629:1', 273, 'Domyślny', 1, '${format}')")
endmacro()

uklad_listy("10L(2)|MI@s20@#1#*57L(2)|M~Data~@s20@#7#*${uklad_reszta}")
hyk_script_test(hyk_script_vat7lista_uklad_ikona
  EXPORT VAT7LISTA
  SCRIPT vat7lista_uklad.txt
  BEFORE sql "${uklad_sql}"
  EXPECT "> press ?lFiltrRok"
         "> 1: [~check020.ico] | 2002.06 | "
         "> key ?List Space"
         "> 1: [~check120.ico] | 2002.06 | "
  UNEXPECTED "[~check020.ico] VAT-7 | 2002.06")

# A narrow first column that keeps its header shows its text as before.
uklad_listy("10L(2)|MI~R~@s20@#1#*57L(2)|M~Data~@s20@#7#*${uklad_reszta}")
hyk_script_test(hyk_script_vat7lista_uklad_naglowek
  EXPORT VAT7LISTA
  SCRIPT vat7lista_uklad.txt
  BEFORE sql "${uklad_sql}"
  EXPECT "> press ?lFiltrRok"
         "> 1: [~check020.ico] VAT-7 | 2002.06 | ")

# The kind column moved behind the period: a click on its icon in column 2 marks the row, a click
# on column 1 (the period, which has no mark) only selects it.
uklad_listy("57L(2)|M~Data~@s20@#7#*35L(2)|MI~Rodzaj~@s20@#1#*${uklad_reszta}")
hyk_script_test(hyk_script_vat7lista_uklad_przeniesiony
  EXPORT VAT7LISTA
  SCRIPT vat7lista_uklad.txt
  BEFORE sql "${uklad_sql}"
  EXPECT "> click ?List 2 2 icon"
         "> 2: 2003.06 | [~check120.ico] VAT-7 | "
         "> click ?List 3 1 icon"
         "2: 2003.06 | [~check120.ico] VAT-7 | "
         "> 3: 2003.11 | [~check020.ico] VAT-7 | "
  UNEXPECTED "3: 2003.11 | [~check120.ico]")
