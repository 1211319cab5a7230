# The VAT-ZD notification's positions list keeps the user's column layout under the form's
# procedure (8689) and the list's number (280), its amount columns as the window shows them.
hyk_script_test(hyk_script_vatzd_uklad_listy
  EXPORT VATZD_2
  SCRIPT vatzd_uklad_listy.txt
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7714"
  ARGS --podnag @ID@ --request 2 2026 11
  AFTER sql "SELECT 'uklad ' || FOL_Klucz || ' ' || FOL_ListaNr || ' ' || (instr(FOL_Format, '~Korekta VAT~') > 0) FROM HYK.FormatyList ORDER BY FOL_ID"
  EXPECT "> key ?qbWierzyciel Shift+F10"
         "popup:"
         "Zapisz układ kolumn"
         "uklad 8689:1 280 1"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
