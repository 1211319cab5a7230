# The payroll application (`hyk --aplikacja kadry`): the declaration list offers the "PIT-"
# declarations, and a new company's PIT-4R (3) and PIT-8AR (1) are made on it (their definitions
# ship without formulas: the boxes are typed), accepted, corrected with an ORD-ZU whose
# justification is the correction's, and exported by the list's XML button as the official files,
# read back.
# The payer's boxes typed on the definition's page, with the purpose of filing (1 filing, 2
# correction).
macro(hyk_kadry_platnik cel)
  set(hyk_kadry_platnik "select ?CurrentTab 2\\ntype ?p1 525-249-86-34\\ntype ?p6 ${cel}\\ntype ?p7 1\\ntype ?p8 HYKOR Sp. z o.o.\\ntype ?p9 Polska\\ntype ?p10 mazowieckie\\ntype ?p11 Warszawa\\ntype ?p12 Warszawa\\ntype ?p13 Marszałkowska\\ntype ?p14 10\\ntype ?p16 Warszawa\\ntype ?p17 00-001\\ntype ?p18 Warszawa\\ntype ?p701 146893016\\n")
endmacro()
set(hyk_kadry_akceptuj "select ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose")
set(hyk_kadry_stan "sql|SELECT 'deklaracja', d.DPN_Symbol, n.PON_Numer, n.PON_Status, n.PON_TypPodatku, n.PON_Wersja, n.PON_Glowna, n.PON_TrescUzasadnienia FROM HYK.PodNag n JOIN HYK.DefPodNag d ON d.DPN_ID = n.PON_DPNID ORDER BY n.PON_GIDNumer")
# The PIT-4R (3) file's positions in its order, each with its amount: the pairs of 19..24 and
# 31..36 with the boxes six further, then 43..178; typed 19 (1000), 25 (230) and 178 (77).
set(hyk_kadry_p4r_kolejnosc)
foreach(od 19 31)
  math(EXPR do "${od} + 5")
  foreach(n RANGE ${od} ${do})
    math(EXPR m "${n} + 6")
    list(APPEND hyk_kadry_p4r_kolejnosc ${n} ${m})
  endforeach()
endforeach()
foreach(n RANGE 43 178)
  list(APPEND hyk_kadry_p4r_kolejnosc ${n})
endforeach()
set(hyk_kadry_p4r_pozycje)
foreach(n IN LISTS hyk_kadry_p4r_kolejnosc)
  set(k 0)
  if(n EQUAL 19)
    set(k 1000)
  elseif(n EQUAL 25)
    set(k 230)
  elseif(n EQUAL 178)
    set(k 77)
  endif()
  list(APPEND hyk_kadry_p4r_pozycje "<P_${n}>${k}</P_${n}>")
endforeach()
# symbol|row of the list's symbols|version|tax kind|boxes typed|those of the correction
foreach(przypadek IN ITEMS "PIT-4R|1|3|207|type ?p19 1000\\ntype ?p25 230\\ntype ?p178 77\\n|type ?p19 1100\\ntype ?p25 230\\ntype ?p178 77\\n"
                           "PIT-8AR|2|1|209|type ?p19 500\\ntype ?p100 12\\n|type ?p19 600\\ntype ?p100 12\\n")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek symbol wiersz wersja typ pola pola_korekty)
  string(REPLACE "-" "" plik "${symbol}")
  string(TOLOWER "${plik}" nazwa)
  hyk_kadry_platnik(1)
  set(zlozenie "${hyk_kadry_platnik}")
  hyk_kadry_platnik(2)
  set(korekta "${hyk_kadry_platnik}")
  set(lista "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol ${wiersz}\\ntype ?lRok 2026\\n")
  # A PIT-4R writes every position, a PIT-8AR only those that are not 0.
  if(symbol STREQUAL "PIT-4R")
    set(pozycje ${hyk_kadry_p4r_pozycje} "</PozycjeSzczegolowe>")
    set(pozycje_korekty "<P_19>1100</P_19>" "<P_25>230</P_25>" "<P_178>77</P_178>")
    set(bez "<P_179>")
  else()
    set(pozycje "<PozycjeSzczegolowe>" "<P_19>500</P_19>" "<P_100>12</P_100>" "</PozycjeSzczegolowe>")
    set(pozycje_korekty "<P_19>600</P_19>" "<P_100>12</P_100>")
    set(bez "<P_20>")
  endif()
  hyk_script_test(hyk_kadry_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "${lista}menu wersja ${wersja}\\n${zlozenie}${pola}${hyk_kadry_akceptuj}"
         "${lista}select ?List 1\\npress ?ButtonExportToXML\\nanswer @DIR@/${plik}.xml\\nclose"
         "xml|@DIR@/${plik}.xml"
         "${lista}select ?List 1\\nkey ?List Ctrl+Insert\\n${korekta}${pola_korekty}select ?CurrentTab 1\\ntype ?PON:TrescUzasadnienia Błąd w poz. 19\\npress ?PopupZalacznikButton\\npress ?Cli_Zapisz\\n${hyk_kadry_akceptuj}"
         "${lista}select ?List 2\\npress ?ButtonExportToXML\\nanswer @DIR@/${plik}_korekta.xml\\nclose"
         "xml|@DIR@/${plik}_korekta.xml"
         "${hyk_kadry_stan}"
    EXPECT "> menu wersja ${wersja}"
           "[30414] Definicja ${symbol} (${wersja}) nie ma wyrażeń"
           "== xml ${plik}.xml ==" "poprawny XML: tak"
           "<Deklaracja xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/PIT/${symbol}(${wersja})_v1-0.xsd\">"
           "<KodFormularza kodSystemowy=\"${symbol} (${wersja})\" kodPodatku=\"PIT\" rodzajZobowiazania=\"P\">${symbol}</KodFormularza>"
           "<WariantFormularza>${wersja}</WariantFormularza>" "<CelZlozenia poz=\"P_6\">1</CelZlozenia>" "<Rok>2026</Rok>"
           "<KodUrzedu>1438</KodUrzedu>" "<NIP>5252498634</NIP>" "<KodKraju>PL</KodKraju>"
           ${pozycje} "<Zalaczniki/>"
           "> press ?PopupZalacznikButton"
           "== xml ${plik}_korekta.xml ==" "poprawny XML: tak"
           "<KodFormularza kodSystemowy=\"${symbol} (${wersja})\"" "<CelZlozenia poz=\"P_6\">2</CelZlozenia>"
           ${pozycje_korekty}
           "<Zalacznik_ORD-ZU>" "<KodFormularza kodSystemowy=\"ORD-ZU (2)\">ORD-ZU</KodFormularza>"
           "<WariantFormularza>2</WariantFormularza>" "<P_13>Błąd w poz. 19</P_13>"
           "deklaracja	${symbol}	1	1	${typ}	${wersja}	0	"
           "deklaracja	${symbol}	2	1	${typ}	${wersja}	0	Błąd w poz. 19"
           "deklaracja	ORD-ZU ${symbol}	1	1	250	2	2	Błąd w poz. 19"
    UNEXPECTED "[E]" "[2861]" "hyk:" "brak pliku" "poprawny XML: nie" "${bez}" "Definicja ORD-ZU")
endforeach()
# The list itself, by application: the payroll application offers the "PIT-" symbols only, opens on
# the PIT-4 where a definition has that symbol (else on the last one), and shows an annual form
# (PIT-4R, PIT-8AR) without its month, with the XML buttons; the ERP's own list offers the others
# and never a "PIT-" one. Rows: name|arguments (split by ^)|set-up|expected (split by ^)|not
# expected (split by ^, a "%" in them standing for "|").
set(hyk_kadry_pit4 "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron) VALUES (700, 'PIT-4', 1, 207, 3, 3, 3, 3, 1)")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/kadry_lista_zamknij.txt "close\n")
foreach(przypadek IN ITEMS
    "kadry|--aplikacja^kadry^0|SELECT 1|?sSymbol droplist = PIT-8AR (PIT-4R % PIT-8AR)^?sWersja droplist = 1 (1)^?lRok spin = 2025^?ButtonExportToXML button|?lMiesiac^?lFiltrMiesiac^CIT-8^JPK"
    "kadry_pit4|--aplikacja^kadry^0|${hyk_kadry_pit4}|?sSymbol droplist = PIT-4 (PIT-4 % PIT-4R % PIT-8AR)^?lFiltrMiesiac check^?lMiesiac spin = 12|CIT-8"
    "erp|0|SELECT 1|?sSymbol droplist = CIT-8 (CIT-8)^?lMiesiac spin = 12|PIT-")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa argumenty przed oczekiwane nieoczekiwane)
  string(REPLACE "^" ";" argumenty "${argumenty}")
  string(REPLACE "^" ";" oczekiwane "${oczekiwane}")
  string(REPLACE "%" "|" oczekiwane "${oczekiwane}")
  string(REPLACE "^" ";" nieoczekiwane "${nieoczekiwane}")
  hyk_script_test(hyk_kadry_lista_${nazwa}
    EXPORT PONLISTA
    ARGS ${argumenty}
    NEWDB init
    BEFORE sql "${przed}"
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/kadry_lista_zamknij.txt
    EXPECT "== Deklaracje podatkowe [PonLista] ==" ${oczekiwane}
    UNEXPECTED "[E]" "hyk:" ${nieoczekiwane})
endforeach()
