# The VAT-ZD tab's defaults on the quarterly forms: a stored declaration whose VAT-ZD annex holds
# no correction dates and no registers shows, at opening, the last day of its quarter as the
# correction date and the first sales register on the creditor side, and on the debtor side the
# date already stored (15.11.2017, the host's day number 79215), kept, with the first purchase
# register; a box typed and the save write them with the annex (items 12, 14, 16, 18; the
# positions dates 11 and 15 become today's). The demo's declaration in "Bufor" of each quarterly
# form. Each case: name|PON_GIDTyp|PON_Wersja|VAT-ZD tab|last day of the quarter|title.
foreach(przypadek IN ITEMS
    "7k10|7696|10|9|30.09.2016|Deklaracja VAT-7K (10) [VAT_7K_10]"
    "7k9|7696|9|9|31.12.2015|Deklaracja VAT-7K (9) [VAT_7K_9]"
    "7d8|7712|8|11|31.12.2016|Deklaracja VAT-7D (8) [VAT_7D_8]"
    "7d7|7712|7|11|30.06.2016|Deklaracja VAT-7D (7) [VAT_7D_7]"
    "7d6|7712|6|11|31.12.2015|Deklaracja VAT-7D (6) [VAT_7D_6]")
  hyk_case("${przypadek}" nazwa typ wersja ZAKLADKA_ZD koniec tytul)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zd_domyslne_kwartalne_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zd_domyslne_kwartalne.txt ${skrypt} @ONLY)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(zd "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
  set(element "FROM HYK.PodElem WHERE POE_GIDNumer = ${zd} AND POE_GIDLp")
  set(data "strftime('%d.%m.%Y', date('1800-12-28', '+' || CAST(POE_KwotaL AS INTEGER) || ' days'))")
  hyk_script_test(hyk_script_zd_domyslne_kwartalne_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${zd} AND POE_GIDLp IN (12, 14, 16, 18)"
        && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT 7714, 1, ${zd}, 16, '', 79215, 1"
    AFTER sql "SELECT 'wierzyciel ' || (SELECT ${data} ${element} = 12) || ' ' || (SELECT POE_Opis ${element} = 14) || ', dluznik ' || (SELECT ${data} ${element} = 16) || ' ' || (SELECT POE_Opis ${element} = 18) || ', pozycje od ' || (SELECT COUNT(*) ${element} IN (11, 15) AND POE_KwotaL > 0)"
    EXPECT "== ${tytul} =="
           "?dZDNaDzien_Kor spin = ${koniec}"
           "?RejestrWierz droplist = SPRZ (SPRZ | WEWN)"
           "> select ?CurrentTabZD 2"
           "?dZDNaDzien_Kor spin = 15.11.2017"
           "?RejestrWierz droplist = ZAKUP (ZAKUP)"
           "> press ?Cli_Zapisz"
           "wierzyciel ${koniec} SPRZ, dluznik 15.11.2017 ZAKUP, pozycje od 2"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
