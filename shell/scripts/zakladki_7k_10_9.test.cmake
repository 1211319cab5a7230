# A stored VAT-7K (10), (9) or (5) shows its general tab and its two pages of boxes under the
# captions the form writes, each with its leading blank: " &Ogólne", " Strona &1", " Strona &2"
# (before, the monthly window's "&Ogólne", "Strona &1" and "Strona &2"; VAT-7K (5)'s general tab
# "&Ogólne").
foreach(wersja IN ITEMS 10 9 5)
  hyk_script_test(hyk_script_zakladki_7k_${wersja}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT zakladki_7k_10_9.txt
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    EXPECT "== Deklaracja VAT-7K (${wersja}) [VAT_7K_${wersja}] =="
           "?CurrentTab sheet tab  &Ogólne"
           "> select ?CurrentTab 2"
           "?CurrentTab sheet tab  Strona &1"
           "> select ?CurrentTab 3"
           "?CurrentTab sheet tab  Strona &2"
    UNEXPECTED "[E]" "hyk:")
endforeach()
