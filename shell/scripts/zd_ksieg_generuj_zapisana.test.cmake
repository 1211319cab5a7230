# The same on the demo's stored declarations of the forms that write only the VAT-ZD annex before
# the positions (VAT-7 (15), VAT-7 (14), VAT-7K (8), VAT-7D (4)): the box typed before the
# generation is not stored by it, and having written the annex the window is left only by saving
# (102), so the end of the input leaves it open and the box stays as stored, beside the one annex
# the generation wrote. "NAME|GIDTYP|WERSJA|PERIOD|TITLE|BOX 59|VAT-ZD TAB" (the VAT-7 (15) row
# keeps the test's first name).
foreach(forma IN ITEMS "|2768|16|PON_Rok = 2015 AND PON_Miesiac = 11|Deklaracja VAT-7 (15) [VAT_7_15]|8000.00|9"
                       "_vat7_14|2768|15|PON_Rok = 2014|Deklaracja VAT-7 (14) [VAT_7_14]|0.00|9"
                       "_vat7k_8|7696|8|PON_Rok = 2014|Deklaracja VAT-7K (8) [VAT_7K_8]|9500.00|9"
                       "_vat7d_4|7712|4|PON_Glowna = 0|Deklaracja VAT-7D (4) [VAT_7D_4]|20000.00|12")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 typ)
  list(GET forma 2 wersja)
  list(GET forma 3 okres)
  list(GET forma 4 tytul)
  list(GET forma 5 pole)
  list(GET forma 6 ZAKLADKA_ZD)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zd_ksieg_generuj_zapisana${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zd_ksieg_generuj_zapisana.txt.in ${skrypt} @ONLY)
  hyk_script_test(hyk_script_zd_ksieg_generuj_zapisana${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    RC 1
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND ${okres}"
    AFTER sql "SELECT 'pole 59 ' || printf('%.2f', POE_KwotaL) || ', VAT-ZD ' || (SELECT COUNT(*) FROM HYK.PodNag Z WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Glowna = @ID@) AS wynik FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 59"
    EXPECT "== ${tytul} =="
           "> type ?VAT7:Liczba_59 123"
           "?VAT7:Liczba_59 spin = 123.00"
           "> press ?btnPrzelczVATZD"
           "> close"
           "! [102]"
           "left without closing"
           "pole 59 ${pole}, VAT-ZD 1"
    UNEXPECTED "[8090]"
               "[E]"
               "? [")
endforeach()
