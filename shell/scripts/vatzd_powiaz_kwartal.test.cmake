# From the older list on VAT-7K, 2026, quarter 4, "Powiąż z deklaracją" of a new VAT-ZD finds no
# open declaration and opens the picker on the notification's period (2026, December), not on the
# month of the day it runs.
hyk_script_test(hyk_script_vatzd_powiaz_kwartal
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_powiaz_kwartal.txt
  DAYS
  EXPECT "> menu Powiąż z deklaracją"
         "== Deklaracje [VAT7Lista] =="
         "?lMiesiac spin = 12"
         "?lRok spin = 2026"
         "> show"
  UNEXPECTED "the script stops")
