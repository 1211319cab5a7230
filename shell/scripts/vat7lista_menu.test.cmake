# An item of the list's row popup that marks the rows does its work once: the list shows the marks
# and takes the next key, no second popup opens as if the right button had been pressed again.
hyk_script_test(hyk_script_vat7lista_menu
  EXPORT VAT7LISTA
  SCRIPT vat7lista_menu.txt
  EXPECT "> menu Zaznacz wszystkie"
         "1: [~check120.ico] VAT-7 | 2002.06 | "
         "10: [~check120.ico] VAT-7 | 2013.03 | "
         "> key ?List Down"
         "> 3: [~check120.ico] VAT-7 | 2003.11 | "
         "> key ?List Shift+F10"
         "popup:"
         "> menu Odwróć wszystkie"
         "1: [~check020.ico] VAT-7 | 2002.06 | "
         "> key ?List Down"
         "> 4: [~check020.ico] VAT-7 | 2004.03 | "
  UNEXPECTED "the script stops" "no such item")
