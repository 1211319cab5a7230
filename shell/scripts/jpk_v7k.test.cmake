# A quarterly filer's files: the JPK list's "(K)" row makes a JPK_V7K (1) of each month of the
# sample's fourth quarter of 2026 (its JPK_V7M of November removed: a month holds files of one
# variant), each valid by the JPK_V7K schema (9394) with the month's register rows and control
# sums; the declaration part (VAT-7K, variant 15, the quarter in its header) only in the quarter's
# last month, each of its boxes the quarter's K_ column total in whole złoty, summed here over the
# three files' rows. "Walidacja" of the quarter's last file finds nothing.
set(hyk_jpk_ostatni_k "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 607")
hyk_script_test(hyk_jpk_v7k_kwartal
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "sql|DELETE FROM HYK.PodNag WHERE PON_GIDNumer = 9030"
       "jpk|2026|10|JPK_V7K wersja 1|JPK_V7M(K)"
       "plik|k10|${hyk_jpk_ostatni_k}"
       "jpk|2026|11|JPK_V7K wersja 1|JPK_V7M(K)"
       "plik|k11|${hyk_jpk_ostatni_k}"
       "jpk|2026|12|JPK_V7K wersja 1|JPK_V7M(K)"
       "plik|k12|${hyk_jpk_ostatni_k}"
       "kwartal|k10 k11 k12"
       "walidacja|${hyk_jpk_ostatni_k}"
  EXPECT "== plik k10 =="
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9394/: tak"
         "deklaracja: nie"
         "<KodFormularza kodSystemowy=\"JPK_V7K (1)\" wersjaSchemy=\"1-2E\">JPK_VAT</KodFormularza>"
         "<Miesiac>10</Miesiac>"
         "</Podmiot1>"
         "<Ewidencja>"
         "<PodatekNalezny>5859.77</PodatekNalezny>"
         "== plik k11 =="
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9394/: tak"
         "deklaracja: nie"
         "<Miesiac>11</Miesiac>"
         "</Podmiot1>"
         "<Ewidencja>"
         "<PodatekNalezny>5805.2</PodatekNalezny>"
         "== plik k12 =="
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9394/: tak"
         "deklaracja: tak"
         "<Miesiac>12</Miesiac>"
         "<KodFormularzaDekl kodSystemowy=\"VAT-7K (15)\" kodPodatku=\"VAT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-2E\">VAT-7K</KodFormularzaDekl>"
         "<WariantFormularzaDekl>15</WariantFormularzaDekl>"
         "<Kwartal>4</Kwartal>"
         "<P_19>39789</P_19>"
         "<P_20>9151</P_20>"
         "<P_38>11665</P_38>"
         "<PodatekNalezny>0</PodatekNalezny>"
         "== kwartal =="
         "pola kwartalu niezgodne z ewidencja: 0"
         "== walidacja =="
         "+ Sprawdzenie wypełnionych pól na dokumentach zakupu"
  UNEXPECTED "JPK_V7M (1)" "[E]" "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9394/: nie" "brak pliku")
