# The forms up to VAT-7 (16), VAT-7K (10) and VAT-7D (7) let the VAT-ZD tab generate the one
# collective correction ("Zbiorczo", the tab's default) of a side that has none yet; the newer ones
# (here VAT-7K (11)) keep "Generuj korektę VAT" closed for that mode. The sample's declaration is moved
# to 2026 (its VAT-ZD notice "1. tak"), its creditor positions are generated and the notice accepted
# and saved (zd_korekta_zbiorcza_przygotuj.txt); opened again, the correction is generated from the
# tab and read back with SQL. Rows "NAME|EXPORT|YEAR,PERIOD|PON_GIDNumer|TITLE|OUTCOME|DOCUMENT":
# OUTCOME "generuje" (the document DOCUMENT is made and the button closes) or "zamknieta" (the
# button stays closed). The VAT-7D (7) of the second quarter of 2016 relieves FS-7/12/2015, due 17.12.2015: its
# debt was bad from its 150th day (15.05.2016), as the act read before 2019.
foreach(przypadek IN ITEMS
    "k10|VAT_7K_10|2026,3|9066|Deklaracja VAT-7K (10) [VAT_7K_10]|generuje|KZDS-1/09/2026"
    "k9|VAT_7K_9|2026,3|9068|Deklaracja VAT-7K (9) [VAT_7K_9]|generuje|KZDS-1/09/2026"
    "7_16|VAT_7_16|2026,9|9064|Deklaracja VAT-7 (16) [VAT_7_16]|generuje|KZDS-1/09/2026"
    "7_15|VAT_7_15|2026,9|9070|Deklaracja VAT-7 (15) [VAT_7_15]|generuje|KZDS-1/09/2026"
    "7d7|VAT_7D_7|2016,2|9101|Deklaracja VAT-7D (7) [VAT_7D_7]|generuje|KZDS-1/06/2016"
    "k11|VAT_7K_11|2026,3|9058|Deklaracja VAT-7K (11) [VAT_7K_11]|zamknieta")
  hyk_wiersz_eksportu("${przypadek}")
  list(GET okres 0 rok)
  list(GET okres 1 okres)
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 3 id)
  list(GET przypadek 4 tytul)
  list(GET przypadek 5 wynik)
  set(rc 0)
  if(wynik STREQUAL "generuje")
    list(GET przypadek 6 dokument)
    set(oczekiwane "> press ?btnWZDGenerujKorVat" "[I] Wygenerowano dokument ${dokument}"
                   "?btnWZDGenerujKorVat button \"Generuj korektę VAT\" (disabled)" "korekty 1")
    set(nieoczekiwane "is disabled")
  else()
    set(rc 1)
    set(oczekiwane "?btnWZDGenerujKorVat button \"Generuj korektę VAT\" (disabled)" "> press ?btnWZDGenerujKorVat"
                   "?btnWZDGenerujKorVat is disabled" "korekty 0")
    set(nieoczekiwane "Wygenerowano dokument")
  endif()
  hyk_script_test(hyk_script_zd_korekta_zbiorcza_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_korekta_zbiorcza.txt
    RC ${rc}
    ARGS --podnag ${id} --request 2 "${rok};${okres}"
    BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = ${rok}, PON_Miesiac = ${okres} WHERE PON_GIDNumer = ${id} OR PON_Glowna = ${id}"
        && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 195"
        && --script "${CMAKE_SOURCE_DIR}/shell/scripts/zd_korekta_zbiorcza_przygotuj.txt" --podnag ${id} --request 2
           ${eksport} ${rok} ${okres}
    AFTER sql "SELECT 'korekty ' || COUNT(*) FROM HYK.TraNag T JOIN HYK.PodNag Z ON Z.PON_GIDNumer = T.TRN_VATZDPeDNumer WHERE Z.PON_Glowna = ${id}"
    EXPECT "== ${tytul} ==" "?sZDStatus droplist = Zaakceptowana" ${oczekiwane}
    UNEXPECTED "[E]" "[2862]" ${nieoczekiwane})
endforeach()
