# VAT-UEK (5): a double click on a call-off stock pair opens the pair editor as the change button
# would; the side it completes is stored at once and kept by the correction's save.
hyk_script_test(hyk_script_dwuklik_pary_uek5
  EXPORT VAT7LISTA
  SCRIPT dwuklik_pary_uek5.txt
  EXPECT "> click ?BrowseQueue:2 1 double"
         "== Pozycja VAT-UEK [VATUEKEdycjaPoz] =="
         "2: Jest | CZ | 26271315 | KOVO"
         "para 16001 1 DE 814562397"
         "para 16002 2 CZ 26271315"
  UNEXPECTED "[8090]" "[E]"
  AFTER sql "SELECT 'para ' || POE_GIDLp || ' ' || POE_SubPozycja || ' ' || TRIM(SUBSTR(POE_Nazwa, 1, 2)) || ' ' || TRIM(SUBSTR(POE_Nazwa, 3, 20)) FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 7689 AND PON_Wersja = 7 AND PON_Miesiac = 10 AND POE_GIDLp > 16000 ORDER BY POE_GIDLp")
