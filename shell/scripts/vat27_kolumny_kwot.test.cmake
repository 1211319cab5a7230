# The position lists of a VAT-27 (2) show, in a correction, "Różnica", "Było" and "Jest" with the
# single amount hidden (width 0), also after a switch to a filing and back: the layout the user
# keeps says so (1 1 0: the amount hidden, "Różnica" and "Jest" shown at their widths, none of them
# hidden). The correction is dropped unsaved: the two corrections of the demo stay in "Bufor".
hyk_script_test(hyk_script_vat27_kolumny_kwot
  EXPORT VAT7LISTA
  SCRIPT vat27_kolumny_kwot.txt
  AFTER sql "SELECT 'uklad ' || FOL_ListaNr || ' ' || (instr(FOL_Format, '0R(2)|M~Kwota transakcji w zł, gr~@N-21.2B@[') > 0) || ' ' || (instr(FOL_Format, '[84R(2)|M~Różnica~') > 0) || ' ' || (instr(FOL_Format, '[0R(2)|M~Różnica~') > 0) || ' korekty w buforze ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Korekta = 1 AND PON_Status = 0) FROM HYK.FormatyList"
  EXPECT "== Informacja VAT-27 KOR (2) [VAT_27_2] =="
         "> press ?PON:Korekta:Radio1"
         "> press ?PON:Korekta:Radio2"
         "> menu Zapisz układ kolumn"
         "uklad 239 1 1 0 korekty w buforze 2"
  UNEXPECTED "[8090]"
             "[E]")
