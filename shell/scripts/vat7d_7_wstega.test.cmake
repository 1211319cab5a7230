# The ribbon of the VAT-7D (7) window is the VAT-7K (10) window's: the same items with the same
# captions and icons, in the same order, and the same states (opened alone and not posted, the
# list-navigation and posting result items are disabled as their buttons are). Each case:
# name|PON_GIDTyp|PON_Wersja|window title.
foreach(przypadek IN ITEMS "d7|7712|7|Deklaracja VAT-7D (7) [VAT_7D_7]" "k10|7696|10|Deklaracja VAT-7K (10) [VAT_7K_10]")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 typ)
  list(GET p 2 wersja)
  list(GET p 3 tytul)
  hyk_script_test(hyk_script_vat7d_7_wstega_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_8_wstega.txt
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0"
    EXPECT "== ${tytul} =="
           "ribbon Ogólne: \"Wydruk\" drop-down\n"
           "ribbon Ogólne: \"Wysłanie wydruku pocztą\" drop-down\n"
           "ribbon Ogólne: \"Rysuj wykres\" drop-down\n"
           "ribbon Ogólne: \"Wykonanie raportu\"\n"
           "ribbon Ogólne: \"Poprzednia pozycja z listy\" (disabled)\n"
           "ribbon Ogólne: \"Następna pozycja z listy\" (disabled)\n"
           "ribbon Ogólne: ~R_Dekretuj.ico (disabled)\n"
           "ribbon Ogólne: \"Korekty w rejestrze VAT\"\n"
           "ribbon Ogólne: \"Pomoc\"\n"
           "ribbon Edycja: \"Wytnij\"\n"
           "ribbon Edycja: \"Kopiuj\"\n"
           "ribbon Edycja: \"Wklej\"\n"
    UNEXPECTED "[8090]" "[E]")
endforeach()
