# A stored VAT-UE and VAT-UEK opened directly by --podnag and --request, as the list would.
foreach(forma IN ITEMS "vatue5|VAT_UE_5|7686|17|77001|4|Informacja VAT-UE (5)"
                       "vatuek5|VAT_UEK_5|7689|18|77004|2|Informacja VAT-UEK (5)")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 eksport)
  list(GET forma 2 typ)
  list(GET forma 3 rodzaj)
  list(GET forma 4 id)
  list(GET forma 5 numer)
  list(GET forma 6 tytul)
  hyk_script_test(hyk_script_${nazwa}_podnag
    EXPORT ${eksport}
    SCRIPT pokaz.txt
    ARGS --podnag "${id}" --request 2 "${rodzaj}"
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (${typ}, 1, ${id}, ${rodzaj}, 2026, 8, 8, 7, ${numer}, 0)"
    EXPECT "== ${tytul} [${eksport}] =="
           "?PON:Miesiac spin = 8"
           "?sStatus droplist = Bufor"
    UNEXPECTED "[8090]"
               "[E]")
endforeach()
hyk_script_test(hyk_script_vat27_podnag
  EXPORT VAT_27_2
  SCRIPT pokaz.txt
  ARGS --podnag 77003 --request 2 26
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7697, 1, 77003, 26, 2026, 9, 9, 3, 1, 0)"
  EXPECT "== Informacja VAT-27 (2) [VAT_27_2] =="
         "?PON:Miesiac spin = 9"
         "?sStatus droplist = Bufor"
  UNEXPECTED "[8090]"
             "[E]")
hyk_script_test(hyk_script_vatzd_nowe
  EXPORT VATZD_2
  SCRIPT pokaz.txt
  ARGS --request 1 2026 11
  AFTER sql "SELECT 'left ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "?PON:Rok spin = 2026"
         "?PON:Miesiac spin = 11"
         "left 1"
  UNEXPECTED "[8090]"
             "[E]")
