# From the older list on VAT-7K, 2026, quarter 4, "Powiąż z deklaracją" of a new VAT-ZD finds no
# open declaration and opens the picker on the list's kind and the notification's period (VAT-7K,
# 2026, the fourth quarter), not on VAT-7 and the month of the day it runs.
hyk_script_test(hyk_script_vatzd_powiaz_kwartal
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_powiaz_kwartal.txt
  DAYS
  EXPECT "> menu Powiąż z deklaracją"
         "== Deklaracje [VAT7Lista] =="
         "?sTypDeklaracji droplist = VAT-7K"
         "?lKwartal spin = 4"
         "?lRok spin = 2026"
         "> show"
  UNEXPECTED "the script stops")
