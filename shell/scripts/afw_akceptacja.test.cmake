# The AFW documents a return's acceptance makes (GenerujAFW 1) are that acceptance's own, no late
# entry into its period: the VAT-7 (20) of October accepted makes AFW-1 and AFW-2 of October, and
# no warning names the return just accepted. A declaration filed before it that the documents enter
# is named: with the sample's accepted JPK_V7M 9030 made October's, each document's save names the
# JPK alone (the acceptance asks first, the JPK's declaration part differing from the return).
set(hyk_afw_wlacz "update HYK.UstawieniaUzytkownika set USU_Wartosc = '1' where USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa = 'GenerujAFW'")
set(hyk_afw_dokumenty "select 'afw', count(*) from HYK.TraNag where TRN_VatRejestr = 'AFW' and TRN_VatRok = 2026 and TRN_VatMiesiac = 10")
hyk_script_test(hyk_afw_akceptacja_bez_ostrzezenia
  EXPORT VAT7LISTA
  SCRIPT afw_akceptacja.txt
  BEFORE sql "${hyk_afw_wlacz}"
  AFTER sql "${hyk_afw_dokumenty}"
  EXPECT "[I] Wygenerowano pozycję na kwotę 150"
         "[I] Wygenerowano pozycję na kwotę 200"
         "afw\t2"
  UNEXPECTED "wymagają korekty" "[E]")
# The AFW documents a correction's acceptance makes name no return that correction corrects: with
# October's VAT-7 nr 1 accepted, its correction nr 2 accepted makes AFW-1 and AFW-2 and no
# warning; with the JPK_V7M 9030 made October's, each save names the JPK alone, not VAT-7 nr 1.
set(hyk_afw_korekty "select 'korekta', PON_Numer, PON_Status from HYK.PodNag where PON_GIDTyp = 2768 and PON_Rok = 2026 and PON_Miesiac = 10 order by PON_Numer")
hyk_script_test(hyk_afw_korekta_bez_ostrzezenia
  EXPORT VAT7LISTA
  SCRIPT afw_korekta.txt
  BEFORE sql "${hyk_afw_wlacz}"
  AFTER sql "${hyk_afw_dokumenty}" && sql "${hyk_afw_korekty}"
  EXPECT "[I] Wygenerowano pozycję na kwotę 150"
         "[I] Wygenerowano pozycję na kwotę 200"
         "afw\t2"
         "korekta\t1\t1"
         "korekta\t2\t1"
  UNEXPECTED "wymagają korekty" "[E]")
# Each run again with October's JPK_V7M: the acceptance asks first, the JPK's declaration part
# differing from the return; each document's save names the JPK alone.
foreach(hyk_afw_przebieg akceptacja korekta)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/afw_${hyk_afw_przebieg}.txt hyk_afw_skrypt)
  string(REPLACE "press ?Cli_Zapisz" "answer Tak\npress ?Cli_Zapisz" hyk_afw_skrypt "${hyk_afw_skrypt}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/afw_${hyk_afw_przebieg}_jpk.txt "${hyk_afw_skrypt}")
  hyk_script_test(hyk_afw_${hyk_afw_przebieg}_inna_zlozona
    EXPORT VAT7LISTA
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/afw_${hyk_afw_przebieg}_jpk.txt
    BEFORE sql "${hyk_afw_wlacz}" && sql "UPDATE HYK.PodNag SET PON_Miesiac = 10 WHERE PON_GIDNumer = 9030"
    AFTER sql "${hyk_afw_dokumenty}"
    EXPECT "[W] Dokumenty zapisane w okresie, za który deklaracje są już złożone (1): AFW-1/10/2026 (10.2026). Złożone deklaracje tego okresu wymagają korekty: JPK_V7M za 10.2026 (nr 1, zaakceptowana)."
           "[W] Dokumenty zapisane w okresie, za który deklaracje są już złożone (1): AFW-2/10/2026 (10.2026). Złożone deklaracje tego okresu wymagają korekty: JPK_V7M za 10.2026 (nr 1, zaakceptowana)."
           "afw\t2"
    UNEXPECTED "VAT-7 za 10.2026" "[E]")
endforeach()
