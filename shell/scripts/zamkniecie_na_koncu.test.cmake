# A window that refuses to close at the end of the input (the posting or the VAT-ZD positions it
# wrote wait for "Zapisz") is given up with one line that says why and how the script saves it,
# instead of the refusal again and again, and hyk ends with status 1. Each case:
# name|declaration query|posting tab|button|title.
set(predekret "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) VALUES (7696, 9076, 1, 'VAT', 100, '222', '223')")
foreach(przypadek IN ITEMS "ksieguj|PON_GIDNumer = 9076|5|?KsiegujButton|Deklaracja VAT-7K (7)"
                           "generuj_zd|PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Rok = 2016 AND PON_Miesiac = 4|11|?btnPrzelczVATZD|Deklaracja VAT-7D (8)")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 deklaracja)
  list(GET p 2 ZAKLADKA)
  list(GET p 3 PRZYCISK)
  list(GET p 4 tytul)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zamkniecie_na_koncu_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zamkniecie_na_koncu.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_zamkniecie_na_koncu_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 1, PON_Dziennik = 'VAT' WHERE PON_GIDNumer = 9076"
        && sql "${predekret}"
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE ${deklaracja}"
    RC 1
    EXPECT "> press ${PRZYCISK}"
           "(end of input)\n  window \"${tytul}\" refuses to close at the end of input ([102] Nie można teraz zamknąć okna bez zapisu ani zablokować zapisu: zmiany czekają na zapis. Zapisz je przyciskiem \"Zapisz\".): it is left without closing. Save it first in the script: press ?Cli_Zapisz\n"
    UNEXPECTED "! [102]" "refused 20" "[E]")
endforeach()
