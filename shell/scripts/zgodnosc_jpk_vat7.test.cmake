# The return and its JPK_V7 of one period, each accepted against the other: the demo's JPK of
# November 2026 (accepted, to pay 5053) and its VAT-7 (20) (a draft, the same boxes). A JPK whose
# declaration part differs from the accepted return (the stock-taking tax P_33 typed, which the
# return's "Przelicz" does not keep in its box 36) is accepted only when the user says so, the
# question naming the boxes that differ; "Nie" leaves the file in "Bufor" and the window as it was,
# so the next step (the box cleared, accepted again) is taken without a question. The same the
# other way: the return accepted after such a JPK. (The typed P_33, which no row of the file
# carries, is asked about first and answered "Tak" here: see below.)
set(zgodnosc_status "sql|SELECT 'status', PON_GIDNumer, PON_Status, (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 533) FROM HYK.PodNag WHERE PON_GIDNumer IN (9009, 9030) ORDER BY PON_GIDNumer")
set(zgodnosc_vat7 "okno|VAT_7 --podnag 9009 --request 2|select ?sStatus Zaakceptowana\\nanswer yes\\npress ?Cli_Zapisz")
set(zgodnosc_jpk_wstep "type ?lRok 2026\\ntype ?lMiesiac 11\\nselect ?List 1\\npress ?Change\\nselect ?sStatus Bufor\\nanswer tak\\nselect ?CurrentTab 2\\ntype ?p533 150\\npress ?Cli_Zapisz\\npress ?Change\\n")
set(zgodnosc_pytanie_jpk "? [30468] Część deklaracyjna pliku JPK_V7M różni się od zaakceptowanej deklaracji VAT-7 (20) za 11/2026: P_33 JPK 150 wobec poz. 36 VAT-7 (20): 0; P_38 JPK 5955 wobec poz. 41 VAT-7 (20): 5805; P_51 JPK 5203 wobec poz. 54 VAT-7 (20): 5053. Czy mimo to zaakceptować?")
foreach(przypadek IN ITEMS
    "nie|answer no\\npress ?Cli_Zapisz|status\t9030\t0\t150"
    "nastepny_krok|answer no\\nselect ?CurrentTab 2\\ntype ?p533\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz|status\t9030\t1\t"
    "tak|answer yes\\npress ?Cli_Zapisz|status\t9030\t1\t150")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki status)
  hyk_script_test(hyk_zgodnosc_jpk_po_vat7_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "${zgodnosc_vat7}"
         "okno|PONLISTAJPK 0|${zgodnosc_jpk_wstep}select ?sStatus Zaakceptowana\\nanswer yes\\n${kroki}"
         "${zgodnosc_status}"
    EXPECT "== okno PONLISTAJPK 0 ==" "> select ?sStatus Zaakceptowana" "${zgodnosc_pytanie_jpk}"
           "status\t9009\t1" "${status}"
    UNEXPECTED "[E]" "[2861]")
endforeach()
# The return accepted after the differing JPK: the question names the same boxes from its side.
set(zgodnosc_pytanie_vat7 "? [30468] Deklaracja VAT-7 (20) za 11/2026 różni się od części deklaracyjnej zaakceptowanego pliku JPK_V7M: P_33 JPK 150 wobec poz. 36 VAT-7 (20): 0; P_38 JPK 5955 wobec poz. 41 VAT-7 (20): 5805; P_51 JPK 5203 wobec poz. 54 VAT-7 (20): 5053. Czy mimo to zaakceptować?")
foreach(przypadek IN ITEMS
    "nie|answer no\\npress ?Cli_Zapisz|status\t9009\t0"
    "tak_po_nie|answer no\\nselect ?sStatus Zaakceptowana\\nanswer yes\\nanswer yes\\npress ?Cli_Zapisz|status\t9009\t1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki status)
  hyk_script_test(hyk_zgodnosc_vat7_po_jpk_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "okno|PONLISTAJPK 0|${zgodnosc_jpk_wstep}select ?sStatus Zaakceptowana\\nanswer yes\\npress ?Cli_Zapisz"
         "okno|VAT_7 --podnag 9009 --request 2|select ?sStatus Zaakceptowana\\nanswer yes\\n${kroki}"
         "${zgodnosc_status}"
    EXPECT "== okno VAT_7 --podnag 9009 --request 2 ==" "> answer yes" "${zgodnosc_pytanie_vat7}"
           "${status}" "status\t9030\t1\t150"
    UNEXPECTED "[E]" "[2861]")
endforeach()
# A register box typed over what the register's rows give (P_19 1 against 25240) is named at the
# acceptance and filed only when the user says so.
foreach(przypadek IN ITEMS "nie|no|0" "tak|yes|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa odpowiedz status)
  hyk_script_test(hyk_zgodnosc_jpk_pole_wpisane_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "okno|PONLISTAJPK 0|type ?lRok 2026\\ntype ?lMiesiac 11\\nselect ?List 1\\npress ?Change\\nselect ?sStatus Bufor\\nanswer tak\\nselect ?CurrentTab 2\\ntype ?p519 1\\npress ?Cli_Zapisz\\npress ?Change\\nselect ?sStatus Zaakceptowana\\nanswer ${odpowiedz}\\npress ?Cli_Zapisz"
         "sql|SELECT 'status', PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9030"
    EXPECT "? [30468] Pola części deklaracyjnej JPK wpisano ponad kwoty z ewidencji: P_19 wpisano 1, z ewidencji 25240. Czy mimo to zaakceptować plik?"
           "status\t${status}"
    UNEXPECTED "[E]" "[2861]")
endforeach()
# What the file's own "Walidacja" calls an error (an intra-EU supply whose buyer has no country
# code, which the schema leaves optional) refuses the acceptance as a schema's finding does.
hyk_script_test(hyk_zgodnosc_jpk_walidacja_odmowa
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "sql|UPDATE HYK.KntAdresy SET KnA_NipPrefiks = '' WHERE KnA_NipPrefiks <> ''"
       "jpk|2026|10|JPK_V7M wersja 1"
       "walidacja|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
       "akceptacja|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "[E] Dokument sprzedaży ujęty pod numerem 2 z 2026-10-09 nie ma uzupełnionego pola KodKrajuNadaniaTIN"
         "== akceptacja =="
         "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: Walidacja: Dokument sprzedaży ujęty pod numerem 2 z 2026-10-09 nie ma uzupełnionego pola KodKrajuNadaniaTIN"
         "status 0")
# "Walidacja" reads the rows the last "Przelicz" stored: the refusal says so, and it holds after the
# contractor's card is mended until the declaration is computed again; computed, it is accepted.
set(zgodnosc_walidacja_edytor "okno|PONEDYCJA --podnag 9121 --request 2|select ?sStatus Zaakceptowana")
set(zgodnosc_walidacja_zdanie "Walidacja sprawdza wiersze zapisane przy ostatnim przeliczeniu: po poprawieniu karty kontrahenta lub dokumentu przelicz deklarację (\"Przelicz\"), potem zmień jej status.")
hyk_script_test(hyk_zgodnosc_jpk_walidacja_przelicz
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "sql|UPDATE HYK.KntAdresy SET KnA_NipPrefiks = '' WHERE KnA_GIDNumer = 6"
       "jpk|2026|10|JPK_V7M wersja 1"
       "${zgodnosc_walidacja_edytor}"
       "sql|UPDATE HYK.KntAdresy SET KnA_NipPrefiks = 'DE' WHERE KnA_GIDNumer = 6"
       "${zgodnosc_walidacja_edytor}"
       "okno|PONEDYCJA --podnag 9121 --request 2|press ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "sql|SELECT 'status', PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9121"
  EXPECT "> select ?sStatus Zaakceptowana"
         "KodKrajuNadaniaTIN; ${zgodnosc_walidacja_zdanie}"
         "> select ?sStatus Zaakceptowana"
         "KodKrajuNadaniaTIN; ${zgodnosc_walidacja_zdanie}"
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "status\t1"
  UNEXPECTED "[E]" "[30468]")
# A register box typed where no row of the file carries it (the stock-taking tax P_33, with no row
# of column K_33: the records' control sums leave it out) is named by the acceptance's question as a
# box typed over the rows is: "Nie" keeps the file in "Bufor", "Tak" accepts it.
foreach(przypadek IN ITEMS "nie|no|0" "tak|yes|1")
  hyk_case("${przypadek}" nazwa odpowiedz status)
  hyk_script_test(hyk_zgodnosc_jpk_pole_bez_wierszy_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ demo
         "okno|PONLISTAJPK 0|type ?lRok 2026\\ntype ?lMiesiac 11\\nselect ?List 1\\npress ?Change\\nselect ?sStatus Bufor\\nanswer tak\\nselect ?CurrentTab 2\\ntype ?p533 5000\\npress ?Cli_Zapisz\\npress ?Change\\nselect ?sStatus Zaakceptowana\\nanswer ${odpowiedz}\\npress ?Cli_Zapisz"
         "sql|SELECT 'status', PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9030"
    EXPECT "? [30468] Pola części deklaracyjnej JPK wpisano ponad kwoty z ewidencji: P_33 wpisano 5000, a żaden wiersz ewidencji nie niesie tej kwoty (kolumna K_33), więc sumy kontrolne ewidencji jej nie obejmą. Czy mimo to zaakceptować plik?"
           "status\t${status}"
    UNEXPECTED "[E]" "[2861]")
endforeach()
