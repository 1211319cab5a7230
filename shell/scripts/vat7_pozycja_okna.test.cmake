# The family's declaration windows open where and as large as the operator left them: the position
# and size saved for the procedure (HYK.UstawieniaUzytkownika, "WindowPos") are put back at opening,
# so that the close saves them again unchanged (a position saved before is replaced). Each case: name|the declaration|procedure|title.
set(operator "ifnull((SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'OperatorNumer'), 1)")
foreach(przypadek IN ITEMS
    "k10|PON_GIDTyp = 7696 AND PON_Wersja = 10 AND PON_Glowna = 0|VAT_7K_10|VAT-7K (10)"
    "d7|PON_GIDTyp = 7712 AND PON_Wersja = 7 AND PON_Glowna = 0|VAT_7D_7|VAT-7D (7)"
    "7k13|PON_GIDNumer = 9062|VAT_7K_13|VAT-7K (13)"
    "7_20|PON_GIDNumer = 9003|VAT_7_20|VAT-7 (20)")
  hyk_case("${przypadek}" nazwa warunek procedura tytul)
  set(klucz "'ERP VT' || char(92) || '${procedura}'")
  hyk_script_test(hyk_script_vat7_pozycja_okna_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7_pozycja_okna.txt
    ARGS --podnag @ID@
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE ${warunek}"
    BEFORE sql "DELETE FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = ${klucz} AND USU_Nazwa = 'WindowPos'"
        && sql "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) SELECT ifnull(max(USU_ID), 0) + 1, ${operator}, ${klucz}, 'WindowPos', '40,30,1500,1100,0' FROM HYK.UstawieniaUzytkownika"
    AFTER sql "SELECT 'pozycja ' || USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = ${klucz} AND USU_Nazwa = 'WindowPos'"
    EXPECT "== Deklaracja ${tytul} [${procedura}] =="
           "pozycja 40,30,1500,1100,"
    UNEXPECTED "[E]" "hyk:")
endforeach()
