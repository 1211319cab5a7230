# An accepted VAT-ZD status on a quarterly declaration in "Bufor" closes box 195 and the count of
# VAT-ZD attachments (box 196) of VAT-7K (11), (10) and (9): typing the count is refused, and the
# boxes stay as stored: "NAME|PON_WERSJA|TITLE".
foreach(forma IN ITEMS "vat7k_11|11|Deklaracja VAT-7K (11) [VAT_7K_11]" "vat7k_10|10|Deklaracja VAT-7K (10) [VAT_7K_10]"
                       "vat7k_9|9|Deklaracja VAT-7K (9) [VAT_7K_9]")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 wersja)
  list(GET forma 2 tytul)
  hyk_script_test(hyk_script_zd_ksieg_blokada_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_ksieg_blokada.txt
    RC 1
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    AFTER sql "SELECT 'pola 195/196 ' || printf('%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 195 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 196 THEN POE_KwotaL END)) AS wynik FROM HYK.PodElem WHERE POE_GIDNumer = @ID@"
    EXPECT "== ${tytul} =="
           "> select ?sZDStatus Zaakceptowana"
           "?sZDStatus droplist = Zaakceptowana"
           "> select ?CurrentTab 3"
           "?VAT7:Liczba_195 option = 1.00 (disabled)"
           "?Option195:Radio1 = 1 \"1. tak\" (disabled)"
           "?VAT7:Liczba_196 spin = 0 (disabled)"
           "> type ?VAT7:Liczba_196 2"
           "?VAT7:Liczba_196 is disabled"
           "pola 195/196 0.00/0.00"
           "type ?VAT7:Liczba_196 2: ?VAT7:Liczba_196 is disabled"
           " the script stops"
    UNEXPECTED "[8090]"
               "[E]")
endforeach()
