# The ribbon of the VAT-7D (8) window: "Wydruk" and "Wysłanie wydruku pocztą" for the print and
# mail buttons, as its tool bar names them, not the monthly form's "Drukuj" and "Wyślij".
hyk_script_test(hyk_script_vat7d_8_wstega
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7d_8_wstega.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Rok = 2016 AND PON_Miesiac = 3"
  EXPECT "== Deklaracja VAT-7D (8) [VAT_7D_8] =="
         "ribbon Ogólne: \"Wydruk\" drop-down"
         "ribbon Ogólne: \"Wysłanie wydruku pocztą\" drop-down"
         "ribbon Ogólne: \"Rysuj wykres\" drop-down"
  UNEXPECTED "\"Drukuj\"" "\"Wyślij\"" "[8090]")
