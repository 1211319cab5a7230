# Range marking of the declaration list, from its one anchor: twelve declarations of November 2026
# of the list's definition (numbers 2 to 13, ids 77001 to 77012), a page of ten rows. A mark shows
# as the icon "~check120.ico" of the number column.
set(hyk_zakres_wiersze)
foreach(i RANGE 1 12)
  math(EXPR id "77000 + ${i}")
  math(EXPR numer "${i} + 1")
  list(APPEND hyk_zakres_wiersze "(7691, 1, ${id}, 700, 1, 2026, 11, ${numer}, 0, 1)")
endforeach()
list(JOIN hyk_zakres_wiersze ", " hyk_zakres_wiersze)
set(hyk_zakres_przed sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja) VALUES ${hyk_zakres_wiersze}")
# Plain moves take the anchor along: Shift+Space marks the selected row only.
hyk_script_test(hyk_script_ponlista_zakres_kotwica
  EXPORT PONLISTA ARGS 0
  SCRIPT ponlista_zakres_kotwica.txt
  BEFORE ${hyk_zakres_przed}
  EXPECT "> key ?List Shift+Space" "1: [~check020.ico] DEMO-VAT/2/11/2026 " "4: [~check020.ico] DEMO-VAT/5/11/2026 "
         "    > 5: [~check120.ico] DEMO-VAT/6/11/2026 " "6: [~check020.ico] DEMO-VAT/7/11/2026 "
  UNEXPECTED "[E]")
# Shift+Down keeps the anchor through the page's redraws: the third step marks rows 1 to 4.
hyk_script_test(hyk_script_ponlista_zakres_shift
  EXPORT PONLISTA ARGS 0
  SCRIPT ponlista_zakres_shift.txt
  BEFORE ${hyk_zakres_przed}
  EXPECT "> key ?List Shift+Down" "> key ?List Shift+Down" "> key ?List Shift+Down"
         "1: [~check120.ico] DEMO-VAT/2/11/2026 " "2: [~check120.ico] DEMO-VAT/3/11/2026 "
         "    > 4: [~check120.ico] DEMO-VAT/5/11/2026 " "5: [~check020.ico] DEMO-VAT/6/11/2026 "
  UNEXPECTED "[E]")
# Ctrl+Shift+Space from an anchor scrolled off the page marks the rows above the page as well.
hyk_script_test(hyk_script_ponlista_zakres_widok
  EXPORT PONLISTA ARGS 0
  SCRIPT ponlista_zakres_widok.txt
  BEFORE ${hyk_zakres_przed}
  EXPECT "> key ?List Ctrl+R" "> key ?List Ctrl+Shift+Space" "10: [~check120.ico] DEMO-VAT/12/11/2026 "
         "> key ?List Home" "    > 1: [~check120.ico] DEMO-VAT/2/11/2026 " "2: [~check120.ico] DEMO-VAT/3/11/2026 "
         "10: [~check120.ico] DEMO-VAT/11/11/2026 "
  UNEXPECTED "[E]")
