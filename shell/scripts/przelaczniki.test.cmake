# `set ?SWITCH on|off` on the declaration list whose month filter a session before switched off:
# it stays off (the year's rows), is switched on once however often it is set on (the month's one
# row), and the list remembers it on.
hyk_script_test(hyk_script_przelaczniki
  EXPORT VAT7LISTA
  SCRIPT przelaczniki.txt
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/przelaczniki_przygotuj.txt VAT7LISTA
  AFTER sql "SELECT 'filtr ' || USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'lFiltrMiesiac'"
  EXPECT "== Deklaracje [VAT7Lista] =="
         "?lFiltrMiesiac check \"\" [ ]"
         "> set ?lFiltrMiesiac off"
         "> type ?lRok 2026"
         "> show"
         "VAT-7 | 2026.05 | "
         "VAT-7 | 2026.11 | "
         "> set ?lFiltrRok on"
         "> set ?lFiltrMiesiac on"
         "?lFiltrMiesiac check \"\" [x]"
         "> set ?lFiltrMiesiac on"
         "> type ?lMiesiac 6"
         "1: [~check020.ico] VAT-7 | 2026.06 | "
         "filtr 1")
