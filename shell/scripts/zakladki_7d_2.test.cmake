# A stored VAT-7D (2) shows its tabs under the captions its form writes: " &Ogólne" with its leading
# blank, "Strona &1 ", " Strona &2 " (before, VAT-7D (3)'s "&Ogólne").
hyk_script_test(hyk_script_zakladki_7d_2
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT zakladki_7k_10_9.txt
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 2"
  EXPECT "== Deklaracja VAT-7D (2) [VAT_7D_2] =="
         "?CurrentTab sheet tab  &Ogólne"
         "> select ?CurrentTab 2"
         "?CurrentTab sheet tab Strona &1 "
         "> select ?CurrentTab 3"
         "?CurrentTab sheet tab  Strona &2 "
  UNEXPECTED "[E]" "hyk:")
