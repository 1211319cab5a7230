# "Generuj pozycje" of the forms that write only the VAT-ZD annex before the positions: a new
# declaration with a box typed and its positions generated, closed with "Nie", leaves no
# declaration, annex nor position behind: "NAME|EXPORT|ARGS|TITLE|GIDTYP|WERSJA".
foreach(forma IN ITEMS "vat7_15|VAT_7_15|2026,11|Deklaracja VAT-7 (15) [VAT_7_15]|2768|16"
                       "vat7_16|VAT_7_16|2026,11|Deklaracja VAT-7 (16) [VAT_7_16]|2768|17"
                       "vat7_17_2018b|VAT_7_17_2018B|2026,11|Deklaracja VAT-7 (17) 2018b [VAT_7_17_2018b]|2768|18"
                       "vat7k_10|VAT_7K_10|2026,4|Deklaracja VAT-7K (10) [VAT_7K_10]|7696|10"
                       "vat7k_9|VAT_7K_9|2026,4|Deklaracja VAT-7K (9) [VAT_7K_9]|7696|9")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 eksport)
  list(GET forma 2 argumenty)
  list(GET forma 3 tytul)
  list(GET forma 4 typ)
  list(GET forma 5 wersja)
  string(REPLACE "," ";" argumenty "${argumenty}")
  hyk_script_test(hyk_script_zd_ksieg_generuj_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_ksieg_generuj.txt
    ARGS --request 1 "${argumenty}"
    AFTER sql "SELECT 'deklaracje ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Rok = 2026) || ', VAT-ZD bez deklaracji ' || (SELECT COUNT(*) FROM HYK.PodNag Z WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Glowna > 0 AND NOT EXISTS (SELECT 1 FROM HYK.PodNag G WHERE G.PON_GIDNumer = Z.PON_Glowna)) || ', pozycje bez załącznika ' || (SELECT COUNT(*) FROM HYK.PodElemDok D WHERE NOT EXISTS (SELECT 1 FROM HYK.PodNag Z WHERE Z.PON_GIDNumer = D.PED_PONNumer)) AS wynik"
    EXPECT "== ${tytul} =="
           "> type ?VAT7:Liczba_59 123"
           "> press ?btnPrzelczVATZD"
           "[I] FS-22/08/2026/1"
           "> close"
           "? [1213]"
           "> answer nie"
           "deklaracje 0, VAT-ZD bez deklaracji 0, pozycje bez załącznika 0"
    UNEXPECTED "[8090]"
               "[E]")
endforeach()
