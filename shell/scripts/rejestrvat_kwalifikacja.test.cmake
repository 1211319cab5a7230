# The qualification option's caption follows the tab: "Zakwalifikowano do deklaracji, w okresie" by
# number, "Ujęto na zakładce" and "w okresie" on the two date tabs and the VAT-7 tab, "Ujęto w
# rejestrze, w okresie" on the summary tab, and the number tab's again when it is chosen back.
set(zakladka "?KwalifikacjaDoDeklaracji option = 0  \"Ujęto na zakładce                              w okresie\"")
hyk_script_test(hyk_script_rejestrvat_kwalifikacja
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_kwalifikacja.txt
  ARGS 0 0 0
  EXPECT "?KwalifikacjaDoDeklaracji option = 0  \"Zakwalifikowano do deklaracji, w okresie\""
         "> select ?CurrentTab 2" "${zakladka}"
         "> select ?CurrentTab 3" "${zakladka}"
         "> select ?CurrentTab 4" "${zakladka}"
         "> select ?CurrentTab 5" "?KwalifikacjaDoDeklaracji option = 0  \"Ujęto w rejestrze, w okresie\""
         "> select ?CurrentTab 1" "?KwalifikacjaDoDeklaracji option = 0  \"Zakwalifikowano do deklaracji, w okresie\""
  UNEXPECTED "[8090]"
             "[1002]")
