# A monthly company's December 2026 filed (the sample's VAT-7 (20) and JPK_V7M moved to it, accepted),
# then the five settings switched to quarterly filing as docs/setup.md says, on 3 January 2027:
# - the VAT list opens on the period being filed (the quarter, on the VAT-7 kind December), offers
#   the VAT-7 it no longer files while a return of it is filed, and December is corrected on the
#   VAT-7 (20) it was filed with; the correction saved stays in view;
# - a new VAT-7K proposes the first quarter of 2027, the first quarter filed quarterly;
# - the JPK list opens on December and corrects the JPK_V7M filed for it (a correction, number 2);
#   on the JPK_V7K row December's menu offers that JPK_V7M's correction alone, and a JPK_V7K moved
#   to December in its form is refused, naming the JPK_V7M filed and the menu item that corrects it.
# The JPK_V7 variant of a month follows the return filed for it, whatever the setting: switched
# before December's JPK is filed, a JPK_V7K of December (filed with the monthly VAT-7) is refused by
# name, and so is a JPK_V7M of a month of a quarter filed with a VAT-7K (the sample's VAT-7K (14)
# moved to the fourth quarter, accepted, the monthly settings on); nothing is stored.
set(hyk_po_zmianie_przed
    sql "UPDATE HYK.PodNag SET PON_Miesiac = 12, PON_Status = 1 WHERE PON_GIDNumer = 9009"
    && sql "UPDATE HYK.PodNag SET PON_Miesiac = 12 WHERE PON_GIDNumer = 9030"
    && sql "update HYK.UstawieniaUzytkownika set USU_Wartosc = case when USU_Nazwa in ('JPKV7Kwartalny', 'DeklaracjeVAT7K', 'DeklaracjeVAT7D') then '1' else '0' end where USU_OpeNumer = 0 and USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa in ('JPKV7Miesieczny', 'JPKV7Kwartalny', 'DeklaracjeVAT7', 'DeklaracjeVAT7K', 'DeklaracjeVAT7D')")
hyk_script_test(hyk_script_po_zmianie_na_kwartalne
  EXPORT VAT7LISTA
  SCRIPT po_zmianie_na_kwartalne.txt
  DAY 2027-01-03
  BEFORE ${hyk_po_zmianie_przed}
  AFTER sql "SELECT 'vat7 ' || P.PON_Rok || '/' || P.PON_Miesiac || ' wersja ' || P.PON_Wersja || ' status ' || P.PON_Status || ' cel ' || E.POE_Opis FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 137 WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 12 ORDER BY P.PON_GIDNumer"
  EXPECT "?sTypDeklaracji droplist = VAT-7K (VAT-7K | VAT-7D | VAT-7 | Wszystkie)"
         "?lKwartal spin = 4"
         "?lRok spin = 2026"
         "> select ?sTypDeklaracji VAT-7"
         "VAT-7 | 2026.12 | 31.12.2026 | Zaakceptowana | 20"
         "?lMiesiac spin = 12"
         "> menu VAT720"
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "VAT-7 | 2026.12 | 03.01.2027 | Zaakceptowana | 20"
         "?lMiesiac spin = 12"
         "> menu VAT7K14"
         "== Deklaracja VAT-7K (14) [VAT_7K_14] =="
         "?PON:Rok spin = 2027  \"Rok:\""
         "?PON:Miesiac spin = 1  \"Kwartał:\""
         "vat7 2026/12 wersja 21 status 1 cel 0"
         "vat7 2026/12 wersja 21 status 1 cel 1"
  UNEXPECTED "the script stops" "[E]")
hyk_script_test(hyk_script_po_zmianie_na_kwartalne_jpk
  EXPORT PONLISTAJPK
  ARGS 0
  SCRIPT po_zmianie_na_kwartalne_jpk.txt
  DAY 2027-01-03
  BEFORE ${hyk_po_zmianie_przed}
  AFTER sql "SELECT 'jpk ' || PON_Rok || '/' || PON_Miesiac || ' K ' || PON_ParamL1 || ' numer ' || PON_Numer || ' korekta ' || PON_Korekta || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12 ORDER BY PON_GIDNumer"
  EXPECT "?sSymbol droplist = JPK_V7M(K)"
         "?lMiesiac spin = 12\n"
         "?lRok spin = 2026"
         "> menu JPK_V7M wersja 1"
         "== JPK_V7M/2/12/2026 [PonEdycja] =="
         "> select ?sSymbol JPK_V7M(K)"
         "popup:\n  1 JPK_V7M wersja 1 \"JPK_V7M wersja 1\t(           -           )\"\n> cancel"
         "> type ?PON:Miesiac 12"
         "! [2861] Operacja anulowana. Nie można wystawić w danym miesiącu pliku JPK_V7K gdy istnieje już JPK_V7M. Za okres 12/2026 złożono plik JPK_V7M (numer 2): zmiany tego okresu składa się jego korektą, którą tworzy na liście plików JPK, przy okresie 12/2026, pozycja \"JPK_V7M wersja 1\" menu przycisku \"Nowy\"."
         "jpk 2026/12 K 0 numer 1 korekta 0 status 1"
         "jpk 2026/12 K 0 numer 2 korekta 1 status 1"
  UNEXPECTED "the script stops" "[E]" "jpk 2026/12 K 1")
# "NAME|ROW|ITEM|BEFORE (separated by ~)|REFUSAL".
foreach(przypadek IN ITEMS
    "miesieczna|JPK_V7M(K)|JPK_V7K wersja 1|UPDATE HYK.PodNag SET PON_Miesiac = 12, PON_Status = 1 WHERE PON_GIDNumer = 9009~update HYK.UstawieniaUzytkownika set USU_Wartosc = case when USU_Nazwa in ('JPKV7Kwartalny', 'DeklaracjeVAT7K', 'DeklaracjeVAT7D') then '1' else '0' end where USU_OpeNumer = 0 and USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa in ('JPKV7Miesieczny', 'JPKV7Kwartalny', 'DeklaracjeVAT7', 'DeklaracjeVAT7K', 'DeklaracjeVAT7D')|Za okres 12/2026 złożono deklarację miesięczną (VAT-7 numer 1): plik JPK tego okresu składa się jako JPK_V7M, nie JPK_V7K."
    "kwartalna|JPK_V7M(M)|JPK_V7M wersja 1|UPDATE HYK.PodNag SET PON_Miesiac = 4, PON_Status = 1 WHERE PON_GIDNumer = 9011|Za okres 12/2026 złożono deklarację kwartalną (VAT-7K numer 2): plik JPK tego okresu składa się jako JPK_V7K, nie JPK_V7M.")
  hyk_case("${przypadek}" nazwa wiersz pozycja przed odmowa)
  string(REPLACE "~" ";" przed "${przed}")
  set(przed_sql)
  foreach(polecenie IN LISTS przed)
    if(przed_sql)
      list(APPEND przed_sql &&)
    endif()
    list(APPEND przed_sql sql "${polecenie}")
  endforeach()
  file(READ ${CMAKE_CURRENT_LIST_DIR}/jpk_wariant_deklaracji.txt skrypt)
  string(REPLACE "@WIERSZ@" "${wiersz}" skrypt "${skrypt}")
  string(REPLACE "@POZYCJA@" "${pozycja}" skrypt "${skrypt}")
  hyk_write_script(${CMAKE_BINARY_DIR}/tests/hyk_script_jpk_wariant_deklaracji_${nazwa}.txt "${skrypt}")
  hyk_script_test(hyk_script_jpk_wariant_deklaracji_${nazwa}
    EXPORT PONLISTAJPK
    ARGS 0
    SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_script_jpk_wariant_deklaracji_${nazwa}.txt
    DAY 2027-01-03
    BEFORE ${przed_sql}
    AFTER sql "SELECT 'jpk grudnia ' || COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
    EXPECT "> menu ${pozycja}"
           "! [2861] Operacja anulowana. ${odmowa}"
           "jpk grudnia 0"
    UNEXPECTED "[E]" "[PonEdycja] ==")
endforeach()
