# The tax office of a stored declaration in "Bufor", on every form kind the sample stores (each
# VAT-7, VAT-7K and VAT-7D version with an office code box, each VAT-UE and VAT-UEK version,
# VAT-27 (1) and (2), VAT-27K (1), and a user-defined declaration of the engine's editor; the
# test makes one of each kind the sample stores none of: VAT-UEK (5), the grouped VAT-27), all
# addressed to office 1 ("US W-wa Śródmieście", code 1438):
# typed by its acronym, or picked from the list (after an acronym no office has, by the row's
# number; from the office button, by its text), the declaration names office 2 ("1 MAZ. US
# WARSZAWA", code 1471) in its header, its code item and its name item, and its XML file is
# addressed to 1471. The list cancelled changes nothing on any family: the office, its code and
# its name stay as they were (the editor, which keeps no name, its code in item 751), the window
# shows the name, and the save stores them. Each family row: the code and name items, the stored rows
# after the cancelled list, the code and the name the window then shows (or "-"), the name it must
# not show, the name office 2 is stored with, the refusal.
# Rows "ID|FAMILY".
set(hyk_urzad_rodziny_vat7 "155|5|urzad 1 kod [1438] nazwa [Urząd Skarbowy Warszawa-Śródmieście]|-|?VAT7:Tekst_5 entry = Urząd|-|Pierwszy Mazowiecki Urząd Skarbowy w Warszawie|-")
set(hyk_urzad_rodziny_ue "55|6|urzad 1 kod [1438] nazwa [Urząd Skarbowy Warszawa-Śródmieście]|-|?UrzadSkarbowy entry = Urząd Skarbowy Warszawa-Śródmieście|-|Pierwszy Mazowiecki Urząd Skarbowy w Warszawie|-")
set(hyk_urzad_rodziny_uek "55|7|urzad 1 kod [1438] nazwa [Urząd Skarbowy Warszawa-Śródmieście]|-|?UrzadSkarbowy entry = Urząd Skarbowy Warszawa-Śródmieście|-|Pierwszy Mazowiecki Urząd Skarbowy w Warszawie|-")
set(hyk_urzad_rodziny_vat27 "55|6|urzad 1 kod [1438]|-|?UrzadSkarbowy entry = Urząd|-|Pierwszy Mazowiecki Urząd Skarbowy w Warszawie|-")
set(hyk_urzad_rodziny_dekl "751|0|urzad 1 kod [1438] nazwa []|-|-|-||-")
set(hyk_urzad_rodziny_vat27k "55|7|urzad 1 kod [1438]|-|?UrzadSkarbowy entry = Urząd|-|Pierwszy Mazowiecki Urząd Skarbowy w Warszawie|-")
# The kinds each step runs on: typed and cancelled on every kind, the two picks on one kind of each
# window family.
set(hyk_urzad_wszystkie
    # VAT-7 (10) .. (20)
    "9087|vat7" "9088|vat7" "9089|vat7" "9072|vat7" "9074|vat7" "9078|vat7" "9070|vat7" "9064|vat7" "9043|vat7"
    "9049|vat7" "9009|vat7"
    # VAT-7K (4) .. (14)
    "9090|vat7" "9091|vat7" "9073|vat7" "9076|vat7" "9080|vat7" "9068|vat7" "9066|vat7" "9058|vat7" "9060|vat7"
    "9062|vat7" "9011|vat7"
    # VAT-7D (1) .. (8)
    "9092|vat7" "9093|vat7" "9094|vat7" "9095|vat7" "9097|vat7" "9099|vat7" "9101|vat7" "9015|vat7"
    # VAT-UE (1), (2), (3), (3B), (4), (5); VAT-UEK (1), (2), (3), (3B), (4)
    "9115|ue" "9112|ue" "9109|ue" "9106|ue" "9103|ue" "9022|ue"
    "9117|uek" "9114|uek" "9111|uek" "9108|uek" "9105|uek"
    # VAT-27 (1), (2); VAT-27K (1)
    "9119|vat27" "9018|vat27" "9120|vat27k"
    # the kinds the sample stores none of, made by the test: VAT-UEK (5), the grouped VAT-27 (2) and (1)
    "9501|uek" "9502|vat27" "9503|vat27"
    # a user-defined declaration of the sample's definition 1 in "Bufor", made by the test
    "9500|dekl")
set(hyk_urzad_wybory "9009|vat7" "9080|vat7" "9015|vat7" "9109|ue" "9108|uek" "9018|vat27" "9120|vat27k" "9500|dekl")
set(hyk_urzad_bez_xml 9090 9092 9500)
set(hyk_urzad_dekl BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer) VALUES (7691, 1, 9500, 700, 1, 1, 2026, 11, 1, 0, 4304, 1, 1)")
# The made-up declarations: "ID|TYPE|KIND|VERSION|YEAR|PERIOD", in "Bufor", addressed to office 1;
# the VAT-UEK (5) correction beside the accepted VAT-UE (5) it corrects. The grouped VAT-27 (1)
# opens through its own procedure (the dispatcher has no form for it), with its kind.
foreach(w IN ITEMS "9501|7689|18|7|2026|11" "9502|7697|26|4|2026|8" "9503|7697|24|2|2016|1")
  string(REPLACE "|" ";" w "${w}")
  list(POP_FRONT w id typ rodzaj wersja rok okres)
  set(hyk_urzad_przed_${id} BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer) VALUES (7686, 1, 9511, 17, 7, 2026, 11, 1, 1, 4304, 1, 1)" && sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer) VALUES (${typ}, 1, ${id}, ${rodzaj}, ${wersja}, ${rok}, ${okres}, 1, 0, 4304, 1, 1)")
endforeach()

set(hyk_urzad_eksport_9503 VAT_27_1GRP)
set(hyk_urzad_argumenty_9503 24)

function(hyk_urzad_test krok id rodzina)
  set(eksport VAT_7)
  if(DEFINED hyk_urzad_eksport_${id})
    set(eksport ${hyk_urzad_eksport_${id}})
  endif()
  if(krok STREQUAL "xml")
    # The file of the typed office is addressed to it (the writers carry neither VAT-7K (4) nor
    # VAT-7D (1)).
    if(id IN_LIST hyk_urzad_bez_xml)
      return()
    endif()
    hyk_script_test(hyk_script_urzad_deklaracji_xml_${rodzina}_${id}
      EXPORT ${eksport}
      SCRIPT urzad_deklaracji_wpisany.txt
      ARGS --podnag ${id} --request 2 ${hyk_urzad_argumenty_${id}}
      ${hyk_urzad_przed_${id}}
      AFTER EKSPORTXMLVAT7 ${id} 1
      EXPECT "> press ?Cli_Zapisz" "KodUrzedu>1471</"
      UNEXPECTED "[E]" "KodUrzedu>1438</" "hyk:")
    return()
  endif()
  string(REPLACE "|" ";" r "${hyk_urzad_rodziny_${rodzina}}")
  list(GET r 0 kod)
  list(GET r 1 nazwa)
  list(GET r 6 nazwa_drugiego)
  set(oczekiwane "> press ?Cli_Zapisz" "urzad 2 kod [1471] nazwa [${nazwa_drugiego}]")
  set(nieoczekiwane)
  if(krok STREQUAL "anulowana")
    list(GET r 2 zapisany)
    # A declaration the test made has no items: the cancelled list leaves it as it was.
    if(id GREATER_EQUAL 9500)
      set(zapisany "urzad 1 kod [] nazwa []")
    endif()
    list(GET r 3 kod_okna)
    list(GET r 4 nazwa_okna)
    list(GET r 5 bez_nazwy)
    set(oczekiwane "> answer cancel")
    if(NOT kod_okna STREQUAL "-")
      list(APPEND oczekiwane "${kod_okna}")
    endif()
    list(APPEND oczekiwane "> select ?CurrentTab 2")
    if(NOT nazwa_okna STREQUAL "-")
      list(APPEND oczekiwane "${nazwa_okna}")
    endif()
    if(NOT bez_nazwy STREQUAL "-")
      set(nieoczekiwane "${bez_nazwy}")
    endif()
    list(GET r 7 odmowa)
    list(APPEND oczekiwane "> press ?Cli_Zapisz")
    if(NOT odmowa STREQUAL "-")
      list(APPEND oczekiwane "${odmowa}")
    endif()
    list(APPEND oczekiwane "${zapisany}")
  endif()
  set(przed ${hyk_urzad_przed_${id}})
  if(rodzina STREQUAL "dekl")
    set(eksport PONEDYCJA)
    set(przed ${hyk_urzad_dekl})
  endif()
  set(pole "(SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp =")
  hyk_script_test(hyk_script_urzad_deklaracji_${krok}_${rodzina}_${id}
    EXPORT ${eksport}
    SCRIPT urzad_deklaracji_${krok}.txt
    ARGS --podnag ${id} --request 2 ${hyk_urzad_argumenty_${id}}
    ${przed}
    AFTER sql "SELECT 'urzad ' || P.PON_USNumer || ' kod [' || IFNULL(${pole} ${kod}), '') || '] nazwa [' || IFNULL(${pole} ${nazwa}), '') || ']' FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT ${oczekiwane}
    UNEXPECTED "[E]" "[8090]" "hyk:" ${nieoczekiwane})
endfunction()

foreach(grupa IN ITEMS "hyk_urzad_wszystkie|wpisany,anulowana,xml" "hyk_urzad_wybory|numer,lista")
  string(REPLACE "|" ";" g "${grupa}")
  list(GET g 0 wiersze)
  list(GET g 1 kroki)
  string(REPLACE "," ";" kroki "${kroki}")
  foreach(wiersz IN LISTS ${wiersze})
    string(REPLACE "|" ";" w "${wiersz}")
    list(GET w 0 id)
    list(GET w 1 rodzina)
    foreach(krok IN LISTS kroki)
      hyk_urzad_test(${krok} ${id} ${rodzina})
    endforeach()
  endforeach()
endforeach()

# VAT-27K (1) and VAT-UEK (4): the office list cancelled and the declaration saved, its file is
# addressed to the office it keeps; stored without an office (its code item left behind), as on
# the VAT-7 (20) 9009 too, its text names no office code and the generation fails.
foreach(id 9120 9105)
  hyk_script_test(hyk_script_urzad_anulowana_eksport_${id}
    EXPORT VAT_7
    SCRIPT urzad_deklaracji_anulowana.txt
    ARGS --podnag ${id} --request 2
    AFTER EKSPORTXMLVAT7 ${id} 1
    EXPECT "> answer cancel" "> press ?Cli_Zapisz" "<KodUrzedu>1438</KodUrzedu>"
    UNEXPECTED "hyk:" "[8090]")
endforeach()
foreach(id 9120 9105 9009)
  hyk_script_test(hyk_script_urzad_brak_eksport_${id}
    EXPORT EKSPORTXMLVAT7
    ARGS ${id} 1
    BEFORE sql "UPDATE HYK.PodNag SET PON_USTyp = 0, PON_USFirma = 0, PON_USNumer = 0, PON_USLp = 0 WHERE PON_GIDNumer = ${id}"
    RC 1
    EXPECT "KodUrzedu"
    UNEXPECTED "<KodUrzedu>1438</KodUrzedu>")
endforeach()
