# "Generuj pozycje" writes the VAT-ZD annex before it asks for the positions, and nothing else of
# the declaration: a contact phone typed on the page and not saved is not stored by the
# generation (the annex row is). Each case: name|PON_GIDTyp|PON_Wersja|window title|page of the
# phone|VAT-ZD tab.
foreach(przypadek IN ITEMS "7k7|7696|7|Deklaracja VAT-7K (7) [VAT_7K_7]|3|9"
        "7k8|7696|8|Deklaracja VAT-7K (8) [VAT_7K_8]|3|9"
        "7_13|2768|14|Deklaracja VAT-7 (13) [VAT_7_13]|3|9"
        "7_14|2768|15|Deklaracja VAT-7 (14) [VAT_7_14]|3|9"
        "7d5|7712|5|Deklaracja VAT-7D (5) [VAT_7D_5]|3|11"
        "7d4|7712|4|Deklaracja VAT-7D (4) [VAT_7D_4]|4|12")
  hyk_case("${przypadek}" nazwa typ wersja tytul strona zakladka)
  set(skrypt ${CMAKE_BINARY_DIR}/skrypty/zd_generacja_bez_zapisu_${nazwa}.txt)
  file(WRITE ${skrypt} "select ?CurrentTab ${strona}\ntype ?VAT7:Tekst_135 555444333\nselect ?CurrentTab ${zakladka}\npress ?btnPrzelczVATZD\n")
  hyk_script_test(hyk_script_zd_generacja_bez_zapisu_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    RC 1
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0 AND PON_Status = 0"
    BEFORE sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = (SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0 AND PON_Status = 0)"
    AFTER sql "SELECT 'telefon ' || CASE WHEN EXISTS (SELECT 1 FROM HYK.PodElem WHERE POE_GIDTyp = ${typ} AND POE_GIDNumer = @ID@ AND POE_GIDLp = 135 AND POE_Opis = '555444333') THEN 'wpisany' ELSE 'jak przed' END || ', zalacznik ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = @ID@)"
    EXPECT "== ${tytul} =="
           "> press ?btnPrzelczVATZD"
           "--- system log: Generacja pozycji VAT-ZD"
           "telefon jak przed, zalacznik 1"
    UNEXPECTED "[E]" "[8090]")
endforeach()
