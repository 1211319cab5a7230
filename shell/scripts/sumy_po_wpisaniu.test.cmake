# A typed amount box reaches every total that adds it, on every VAT-7, VAT-7K and VAT-7D form: the
# net and the output tax of the sales at the basic rate (items 65 and 66) and the input tax of other
# purchases (item 52) typed by hand, the declaration saved, the stored boxes hold what was typed
# and each stored total is the sum of the stored boxes it adds, as the official form of that
# generation relates them (the VAT-7D's boxes up to its tax to pay are those of its generation). The
# relations are the test's own, written from the printed forms, one row per generation:
# "COLUMN|TOTAL=TERM+TERM-TERM:...", where COLUMN says how a term names a box: POE_Pozycja, the
# printed box number, or POE_GIDLp, the item (the oldest forms, whose computation is told by field).
set(hyk_sumy_G17 "POE_Pozycja|40=10+11+13+15+17+19+21+22+23+25+27+29+31+32+34:41=16+18+20+24+26+28+30+33+35+36+37-38-39:51=42+44+46+47+48+49+50")
set(hyk_sumy_G16 "POE_Pozycja|39=10+11+13+15+17+19+21+22+23+25+27+29+31+32+34:40=16+18+20+24+26+28+30+33+35+36+37-38:49=41+43+45+46+47+48")
set(hyk_sumy_G15 "POE_Pozycja|38=10+11+13+15+17+19+21+22+23+25+27+29+31+32+34:39=16+18+20+24+26+28+30+33+35+36-37:48=40+42+44+45+46+47")
set(hyk_sumy_G14 "POE_Pozycja|35=10+11+13+15+17+19+21+22+23+25+27+31:36=16+18+20+24+26+28+32+33-34:45=37+38+40+42+43+44")
# Versions 11 to 13 of VAT-7 (5 to 7 of VAT-7K, 2 to 4 of VAT-7D) share their box numbers.
set(hyk_sumy_G11 "POE_Pozycja|45=20+21+23+25+27+29+31+32+33+35+37+41:46=26+28+30+34+36+38+42+43-44:55=47+48+50+52+53+54")
set(hyk_sumy_G10 "POE_Pozycja|42=20+21+22+24+26+28+30+31+32+34+36+38:43=25+27+29+33+35+37+39+40-41:52=44+45+47+49+50+51")
set(hyk_sumy_G9 "POE_Pozycja|40=20+21+22+24+26+28+30+31+32+34+36:41=25+27+29+33+35+37+38-39:50=42+43+45+47+48+49")
# VAT-7 (8) has no total of the tax base.
set(hyk_sumy_L8 "POE_Pozycja|38=23+25+27+31+33+35+36-37:47=39+40+42+44+45+46")
# The input tax totals of VAT-7 (6), (6a) and (7) hang on the deduction flag of the computation:
# only their sales totals are plain sums.
set(hyk_sumy_L7 "POE_GIDLp|69=58+59+61+111+114+63+65:70=112+115+64+66+116")
set(hyk_sumy_L6 "POE_GIDLp|69=58+59+61+111+114+63+65+67:70=60+62+112+115+64+66+68+116")
set(hyk_sumy_L4 "POE_GIDLp|69=55+57+58+59+61+63+65+67:70=56+60+62+64+66+68:73=29+30+32+36+40+44+48+52+71+72:82=75+77+79+81:91=84+86+88+90")

# The sum of the stored boxes NUMBERS (blank-separated) of the declaration P, by COLUMN; only the
# boxes of the form (items up to 200), not the working amounts or the differences stored above them.
function(hyk_sumy_pola out kolumna numery)
  string(REPLACE " " ", " lista "${numery}")
  set(${out} "(SELECT IFNULL(SUM(E.POE_KwotaL), 0) FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp <= 200 AND E.POE_SubPozycja = 0 AND E.${kolumna} IN (${lista}))" PARENT_SCOPE)
endfunction()

# The read-back of a generation: the typed boxes, then "TOTAL zgodne" (or "niezgodne") for each of
# its relations; the line it must print into oczekiwane.
function(hyk_sumy_zapytanie out oczekiwane generacja)
  string(REPLACE "|" ";" g "${hyk_sumy_${generacja}}")
  list(GET g 0 kolumna)
  list(GET g 1 relacje)
  string(REPLACE ":" ";" relacje "${relacje}")
  hyk_sumy_pola(w65 POE_GIDLp 65)
  hyk_sumy_pola(w66 POE_GIDLp 66)
  hyk_sumy_pola(w52 POE_GIDLp 52)
  set(sql "SELECT 'wpisane ' || printf('%.2f', ${w65}) || '/' || printf('%.2f', ${w66}) || '/' || printf('%.2f', ${w52}) || ', sumy'")
  set(linia "wpisane 20000.00/5000.00/1234.00, sumy")
  set(pierwsza TRUE)
  foreach(r IN LISTS relacje)
    string(REGEX MATCH "^([0-9]+)=(.+)$" _ "${r}")
    set(suma ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "[+-]?[0-9]+" skladniki "+${CMAKE_MATCH_2}")
    set(plus)
    set(minus)
    foreach(s IN LISTS skladniki)
      string(SUBSTRING "${s}" 1 -1 n)
      if(s MATCHES "^-")
        list(APPEND minus ${n})
      else()
        list(APPEND plus ${n})
      endif()
    endforeach()
    string(REPLACE ";" " " plus "${plus}")
    hyk_sumy_pola(s_suma ${kolumna} ${suma})
    hyk_sumy_pola(s_plus ${kolumna} "${plus}")
    set(s_minus 0)
    if(minus)
      string(REPLACE ";" " " minus "${minus}")
      hyk_sumy_pola(s_minus ${kolumna} "${minus}")
    endif()
    set(przecinek ",")
    if(pierwsza)
      set(przecinek "")
      set(pierwsza FALSE)
    endif()
    string(APPEND sql " || '${przecinek} ${suma} ' || (CASE WHEN abs(${s_suma} - (${s_plus} - ${s_minus})) < 0.005 THEN 'zgodne' ELSE 'niezgodne ' || printf('%.2f', ${s_suma}) || ' wobec ' || printf('%.2f', ${s_plus} - ${s_minus}) END)")
    string(APPEND linia "${przecinek} ${suma} zgodne")
  endforeach()
  set(${out} "${sql}" PARENT_SCOPE)
  set(${oczekiwane} "${linia}" PARENT_SCOPE)
endfunction()

# Each version of the form registry: "NAME|ID|GENERATION|TABS|PROCEDURE ARGS". TABS: the tab list
# and the tabs of items 65 and 66 and of item 52 (the oldest forms page on ?Sheet1). PROCEDURE:
# empty for the list's dispatcher, VAT_7, which opens the declaration's own form; the two editions
# of VAT-7 (17) that no dispatcher row leads to are opened by their procedures. The sample holds no
# VAT-7 (19): its case copies the VAT-7 (20) of 11/2026 as one of 12/2019 (id 9201). Each version
# also has every box of its totals typed alone, one session a box (sumy_kazdego_pola.sh).
set(hyk_sumy_karty "?CurrentTab 2 3")
set(hyk_sumy_strony "?Sheet1 1 2")
set(hyk_sumy_vat7_19
  "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Numer, PON_Status, PON_Wersja, PON_Korekta, PON_OpeWprTyp, PON_OpeWprFirma, PON_OpeWprNumer, PON_Szacunkowy, PON_StrukturaSprzedazy, PON_WskaznikStruktury) SELECT PON_GIDTyp, PON_GIDFirma, 9201, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp, PON_TypPodatku, 2019, 12, 0, 1, 0, 20, 0, PON_OpeWprTyp, PON_OpeWprFirma, PON_OpeWprNumer, PON_Szacunkowy, PON_StrukturaSprzedazy, PON_WskaznikStruktury FROM HYK.PodNag WHERE PON_GIDNumer = 9009"
  "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja, POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT POE_GIDTyp, POE_GIDFirma, 9201, POE_GIDLp, POE_TypPodatku, 2019, 12, POE_Pozycja, POE_SubPozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDNumer = 9009")
set(hyk_sumy_wersje
    "vat7_20|9009|G17|${hyk_sumy_karty}|" "vat7_19|9201|G17|${hyk_sumy_karty}|" "vat7_18|9049|G17|${hyk_sumy_karty}|"
    "vat7_17_2018b|9043|G17|${hyk_sumy_karty}|VAT_7_17_2018B 2017 10"
    "vat7_17_2018|9043|G17|${hyk_sumy_karty}|VAT_7_17_2018 2017 10"
    "vat7_17|9043|G17|${hyk_sumy_karty}|" "vat7_16|9064|G16|${hyk_sumy_karty}|" "vat7_15|9070|G15|${hyk_sumy_karty}|"
    "vat7_14|9078|G14|${hyk_sumy_karty}|" "vat7_13|9074|G11|${hyk_sumy_karty}|" "vat7_12|9072|G11|${hyk_sumy_karty}|"
    "vat7_11|9089|G11|${hyk_sumy_karty}|" "vat7_10|9088|G10|${hyk_sumy_karty}|" "vat7_9|9087|G9|${hyk_sumy_karty}|"
    "vat7_8|9086|L8|${hyk_sumy_karty}|" "vat7_7|9085|L7|${hyk_sumy_strony}|" "vat7_6a|9084|L6|${hyk_sumy_strony}|"
    "vat7_6|9083|L6|${hyk_sumy_strony}|" "vat7_4|9082|L4|?Sheet1 3 2|"
    "vat7k_14|9011|G17|${hyk_sumy_karty}|" "vat7k_13|9062|G17|${hyk_sumy_karty}|" "vat7k_12|9060|G17|${hyk_sumy_karty}|"
    "vat7k_11|9058|G17|${hyk_sumy_karty}|" "vat7k_10|9066|G16|${hyk_sumy_karty}|" "vat7k_9|9068|G15|${hyk_sumy_karty}|"
    "vat7k_8|9080|G14|${hyk_sumy_karty}|" "vat7k_7|9076|G11|${hyk_sumy_karty}|" "vat7k_6|9073|G11|${hyk_sumy_karty}|"
    "vat7k_5|9091|G11|${hyk_sumy_karty}|" "vat7k_4|9090|G10|${hyk_sumy_karty}|"
    "vat7d_8|9015|G17|${hyk_sumy_karty}|" "vat7d_7|9101|G16|${hyk_sumy_karty}|" "vat7d_6|9099|G15|${hyk_sumy_karty}|"
    "vat7d_5|9097|G14|${hyk_sumy_karty}|" "vat7d_4|9095|G11|${hyk_sumy_karty}|" "vat7d_3|9094|G11|${hyk_sumy_karty}|"
    "vat7d_2|9093|G11|${hyk_sumy_karty}|" "vat7d_1|9092|G10|${hyk_sumy_karty}|")
foreach(przypadek IN LISTS hyk_sumy_wersje)
  hyk_case("${przypadek}" nazwa id generacja karty wywolanie)
  string(REPLACE " " ";" karty "${karty}")
  list(GET karty 0 lista_kart)
  list(GET karty 1 karta66)
  list(GET karty 2 karta52)
  set(zapisz ?Cli_Zapisz)
  if(lista_kart STREQUAL "?Sheet1" AND NOT nazwa STREQUAL "vat7_7")
    set(zapisz ?save)
  endif()
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_sumy_po_wpisaniu_${nazwa}.txt)
  file(WRITE ${skrypt} "select ${lista_kart} ${karta66}\ntype ?VAT7:Liczba_65 20000\ntype ?VAT7:Liczba_66 5000\nselect ${lista_kart} ${karta52}\ntype ?VAT7:Liczba_52 1234\npress ${zapisz}\n")
  set(procedura VAT_7)
  set(argumenty)
  if(wywolanie)
    string(REPLACE " " ";" wywolanie "${wywolanie}")
    list(POP_FRONT wywolanie procedura)
    set(argumenty ${wywolanie})
  endif()
  set(przed)
  set(przed_pola)
  if(id EQUAL 9201)
    list(GET hyk_sumy_vat7_19 0 s1)
    list(GET hyk_sumy_vat7_19 1 s2)
    set(przed BEFORE sql "${s1}" && sql "${s2}")
    set(przed_pola -s "${s1}" -s "${s2}")
  endif()
  hyk_sumy_zapytanie(sql linia ${generacja})
  hyk_script_test(hyk_script_sumy_po_wpisaniu_${nazwa}
    EXPORT ${procedura}
    SCRIPT ${skrypt}
    ARGS --podnag ${id} --request 2 ${argumenty}
    ${przed}
    AFTER sql "${sql} FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT "> type ?VAT7:Liczba_65 20000" "> type ?VAT7:Liczba_66 5000" "> type ?VAT7:Liczba_52 1234" "> press ${zapisz}" "${linia}"
    UNEXPECTED "[E]" "hyk:")
  string(REPLACE "|" ";" g "${hyk_sumy_${generacja}}")
  list(GET g 0 kolumna)
  list(GET g 1 relacje)
  set(wszystkie_karty "2,3,4,1")
  if(lista_kart STREQUAL "?Sheet1")
    set(wszystkie_karty "1,2,3,4")
  endif()
  hyk_script_test(hyk_script_sumy_kazdego_pola_${nazwa}
    RUNNER sumy_kazdego_pola.sh
    ARGS @EXPECT@ @UNEXPECTED@ ${id} ${kolumna} "${relacje}" "${lista_kart} ${wszystkie_karty}" ${zapisz}
         ${przed_pola} ${procedura} ${argumenty}
    EXPECT "sumy zgodne po każdym wpisanym polu ("
    UNEXPECTED "niezgodne"
    TIMEOUT 300)
endforeach()

# The tax to pay of the monthly and VAT-7K forms of the newest layouts follows the totals typed
# into: box 54 = box 41 - box 51 - box 52 - box 53 while box 41 exceeds box 51, else 0 (the
# VAT-7D's tax to pay follows its advances).
hyk_sumy_pola(b41 POE_Pozycja 41)
hyk_sumy_pola(b51 POE_Pozycja 51)
hyk_sumy_pola(b54 POE_Pozycja 54)
hyk_sumy_pola(b5253 POE_Pozycja "52 53")
foreach(przypadek IN ITEMS "vat7_20|9009" "vat7_18|9049" "vat7k_14|9011" "vat7k_11|9058")
  hyk_case("${przypadek}" nazwa id)
  hyk_script_test(hyk_script_sumy_po_wpisaniu_do_zaplaty_${nazwa}
    EXPORT VAT_7
    SCRIPT sumy_po_wpisaniu.txt
    ARGS --podnag ${id} --request 2
    AFTER sql "SELECT '54 ' || (CASE WHEN abs(${b54} - (CASE WHEN ${b41} - ${b51} > 0 THEN ${b41} - ${b51} - ${b5253} ELSE 0 END)) < 0.005 THEN 'zgodne' ELSE 'niezgodne' END) FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT "> press ?Cli_Zapisz" "54 zgodne"
    UNEXPECTED "[E]" "hyk:")
endforeach()

# The steps of the issue on VAT-7 (20) of 11/2026: box 20 typed, the declaration saved, its file
# carries the typed box and totals worked out again (not the 5805 and 5053 it had).
hyk_script_test(hyk_script_sumy_po_wpisaniu_eksport
  EXPORT VAT_7
  SCRIPT sumy_po_wpisaniu.txt
  ARGS --podnag 9009 --request 2
  AFTER EKSPORTXMLVAT7 9009 1
  EXPECT "> press ?Cli_Zapisz" "<P_20>5000</P_20>"
  UNEXPECTED "<P_41>5805</P_41>" "<P_54>5053</P_54>" "hyk:")

# A stored total that does not add up its boxes (box 41, "Razem podatek należny", item 70, set by
# hand in the table) is never accepted: choosing "Zaakceptowana" is refused with the box named by
# its printed number, label, value and the sum it should hold, and the declaration stays in
# "Bufor". The forms that keep a stored declaration's boxes as stored: "NAME|ID|BOX".
foreach(przypadek IN ITEMS "vat7_20|9009|41" "vat7k_13|9062|41" "vat7d_7|9101|40" "vat7d_5|9097|36"
                           "vat7d_1|9092|43")
  hyk_case("${przypadek}" nazwa id pole)
  hyk_script_test(hyk_script_sumy_akceptacja_${nazwa}
    EXPORT VAT_7
    SCRIPT sumy_akceptacja.txt
    ARGS --podnag ${id} --request 2
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 9999 WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 70"
    AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?sStatus Zaakceptowana"
           "! [2861] Pozycja ${pole} \"Razem podatek należny\" (9999.00) nie jest sumą pozycji, z których się składa ("
           "Deklaracja nie zostanie zaakceptowana." "status 0"
    UNEXPECTED "hyk:")
endforeach()
# The older forms whose window works a stored declaration's totals out again when it opens: the
# same total set by hand is accepted as the sum of its boxes (the acceptance saves it).
foreach(przypadek IN ITEMS "vat7k_8|9080|G14" "vat7_12|9072|G11" "vat7_16|9064|G16")
  hyk_case("${przypadek}" nazwa id generacja)
  hyk_sumy_zapytanie(sql linia ${generacja})
  string(REGEX REPLACE "^wpisane [^,]*, " "" linia "${linia}")
  string(REGEX REPLACE "^SELECT .* \\|\\| ', sumy'" "SELECT 'status ' || P.PON_Status || ', sumy'" sql "${sql}")
  hyk_script_test(hyk_script_sumy_akceptacja_${nazwa}
    EXPORT VAT_7
    SCRIPT sumy_akceptacja_zapis.txt
    ARGS --podnag ${id} --request 2
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 9999 WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 70"
    AFTER sql "${sql} FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT "> select ?sStatus Zaakceptowana" "> press ?Cli_Zapisz" "status 1, ${linia}"
    UNEXPECTED "[2861]" "hyk:")
endforeach()
