# The register list's menu offers the column layouts after its own items; a layout is stored per
# layout variant under the register's procedure and list 12, with the headers the list had (the
# tax date's and the contractor's group headers among them).
hyk_script_test(hyk_script_rejestrvat_uklad_listy
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_uklad_listy.txt
  ARGS 0 0 0
  AFTER sql "SELECT 'uklad ' || FOL_Klucz || ' ' || FOL_ListaNr || ' ' || (instr(FOL_Format, 'prawa do odlicz.') > 0) || (instr(FOL_Format, ']|M~Data powstania~') > 0) || (instr(FOL_Format, '@s30@*]|M~Kontrahent~') > 0) FROM HYK.FormatyList ORDER BY FOL_ID"
  EXPECT "> key ?BrowseQueue MouseRight"
         "Lista związanych"
         "Zapisz układ kolumn\n"
         "uklad 2700:1 12 111"
         "uklad 2700:3 12 011"
  UNEXPECTED "uklad 2700:2" "[8090]" "[E]")
