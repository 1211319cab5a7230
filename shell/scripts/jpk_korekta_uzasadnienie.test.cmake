# A JPK_V7M made for a month with an accepted file (the sample's 9030 of November 2026) is a
# correction: the reason typed in its editor ("Uzasadnienie korekty") is stored and written as the
# declaration part's P_ORDZU, after the last box, and the file is valid by its schema. (The first
# filing of the month writes no P_ORDZU: hyk_jpk_daty_zakupu.)
hyk_script_test(hyk_jpk_korekta_uzasadnienie
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "jpk|2026|11|JPK_V7M wersja 1||Korekta faktury FS-2/11/2026"
       "sql|SELECT 'korekta', PON_Korekta, PON_TrescUzasadnienia FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_GIDNumer <> 9030"
       "plik|k11|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "korekta\t1\tKorekta faktury FS-2/11/2026"
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<CelZlozenia poz=\"P_7\">2</CelZlozenia>"
         "<P_51>5053</P_51>"
         "<P_ORDZU>Korekta faktury FS-2/11/2026</P_ORDZU>"
         "</PozycjeSzczegolowe>"
  UNEXPECTED "[E]")
# The reason typed after the computation is the file's too, whether the correction had none or
# another one when it was computed: the file written after the save and the one written after the
# acceptance carry the stored reason.
set(hyk_jpk_korekta "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606")
foreach(przypadek "bez_powodu||Korekta faktury FS-2/11/2026" "zmieniony|Powod sprzed przeliczenia|Korekta faktury FS-2/11/2026")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 przed)
  list(GET p 2 po)
  hyk_script_test(hyk_jpk_korekta_uzasadnienie_po_przeliczeniu_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "jpk|2026|11|JPK_V7M wersja 1||${przed}|${po}"
         "sql|SELECT 'korekta', PON_Korekta, PON_TrescUzasadnienia FROM HYK.PodNag WHERE PON_DPNID = 606 AND PON_GIDNumer <> 9030"
         "plik|szkic|${hyk_jpk_korekta}"
         "akceptacja|${hyk_jpk_korekta}"
         "plik|k11|${hyk_jpk_korekta}"
    EXPECT "korekta\t1\t${po}"
           "== plik szkic =="
           "<P_ORDZU>${po}</P_ORDZU>"
           "status 1"
           "result: 0"
           "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
           "<CelZlozenia poz=\"P_7\">2</CelZlozenia>"
           "<P_ORDZU>${po}</P_ORDZU>"
           "</PozycjeSzczegolowe>"
    UNEXPECTED "[E]" "Powod sprzed")
endforeach()
