# The VAT-27 (2) lists keep the user's column layouts under their own numbers: the supplies list of
# the plain form (239), the services list (261) and the services' detail list (262) of the grouped
# form, each under the form's procedure (8684, 8688); the stored layout of the filing's supplies
# list is the filing's, the single amount shown and the correction's columns hidden.
hyk_script_test(hyk_script_vat27_uklad_list
  EXPORT VAT7LISTA
  SCRIPT vat27_uklad_list.txt
  AFTER sql "SELECT 'uklad ' || FOL_Klucz || ' ' || FOL_ListaNr || ' ' || (instr(FOL_Format, '84R(2)|M~Kwota') > 0) || (instr(FOL_Format, '[0R(2)|M~Różnica~') > 0) FROM HYK.FormatyList ORDER BY FOL_ID"
  EXPECT "1 | [~check020.ico] | Eltech Sp. z o.o."
         "> key ?BrowseDostawy MouseRight"
         "popup:"
         "Zapisz układ kolumn"
         "> key ?BrowseUslugi Shift+F10"
         "Zapisz układ kolumn"
         "> key ?BrowseQueue:UslugiRODet MouseRight"
         "Zapisz układ kolumn"
         "uklad 8684:1 239 11"
         "uklad 8688:1 261 "
         "uklad 8688:1 262 "
  UNEXPECTED "[8090]"
             "[E]")
