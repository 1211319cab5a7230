# The schema gate on the export to a file (mode 0) of the sample's declaration of every VAT-7,
# VAT-7K and VAT-7D version the gate checks: as stored, each passes and its file is written.
# Cases: "NAME|ID". The file dialog is answered with a name of the test's own.
# One export: NAME, ID, the SQL the test runs on the sample first (empty: none) and the lines of the
# refusal it must print (none: the file passes the gate and is written).
function(hyk_bramka_wersji nazwa id przed)
  file(WRITE ${CMAKE_BINARY_DIR}/tests/${nazwa}.txt "answer ${CMAKE_BINARY_DIR}/tests/${nazwa}/bramka.xml\n")
  set(reszta)
  if(przed)
    list(APPEND reszta BEFORE sql "${przed}")
  endif()
  if(ARGN)
    list(APPEND reszta RC 1
         EXPECT ${ARGN} "[E] Podczas eksportu wystąpiły błędy, plik nie został zapisany."
                "hyk: export EKSPORTXMLVAT7 failed: EksportXMLVat7 ${id}: plik nie został zapisany"
         UNEXPECTED "plik bramka.xml" "Zapisano plik")
  else()
    list(APPEND reszta EXPECT "Zapisano plik: " "plik bramka.xml" UNEXPECTED "[E]" "hyk:")
  endif()
  hyk_script_test(${nazwa}
    EXPORT EKSPORTXMLVAT7
    SCRIPT ${CMAKE_BINARY_DIR}/tests/${nazwa}.txt
    ARGS ${id} 0
    LISTFILES
    ${reszta})
endfunction()
foreach(przypadek IN ITEMS
    "7_9|9087" "7_10|9088" "7_11|9089" "7_12|9072" "7_13|9074" "7_14|9078" "7_15|9070" "7_16|9064"
    "7_17|9043" "7_18|9049" "7k_5|9091" "7k_6|9073" "7k_7|9076" "7k_8|9080" "7k_9|9068" "7k_10|9066"
    "7k_11|9058" "7k_12|9060" "7k_13|9062" "7k_14|9011" "7d_2|9093" "7d_3|9094" "7d_4|9095" "7d_5|9097"
    "7d_6|9099" "7d_7|9101" "7d_8|9015")
  hyk_case("${przypadek}" nazwa id)
  hyk_bramka_wersji(hyk_bramka_wersji_${nazwa} ${id} "")
endforeach()

# A declaration without the date of filling (item 102 blank and no day number) on the forms whose
# schema requires it (VAT-7 (14), VAT-7K (8), VAT-7D (5): the element is written always) is not
# exported with an empty or a made-up date: the export names the element and writes no file, and
# the command ends with status 1. The forms whose element follows the box's text (VAT-7 (15),
# VAT-7K (9), VAT-7D (6)) leave it out and pass. Cases: "NAME|ID|ELEMENT" (ELEMENT empty: passes).
foreach(przypadek IN ITEMS "7_14|9078|P_69" "7k_8|9080|P_69" "7d_5|9097|P_76"
                           "7_15|9070|" "7k_9|9068|" "7d_6|9099|")
  hyk_case("${przypadek}" nazwa id element)
  set(odmowa)
  if(element)
    set(odmowa "[E] Nie dodano znacznika ${element}.|0")
  endif()
  hyk_bramka_wersji(hyk_bramka_wersji_bez_daty_${nazwa} ${id}
    "UPDATE HYK.PodElem SET POE_Opis = '', POE_KwotaL = 0 WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 102" ${odmowa})
endforeach()

# The forms with the taxpayer's address section (VAT-7 (13) and (12), VAT-7K (7) and (6), VAT-7D
# (4) and (3)): a declaration whose address boxes are empty is not exported, since the schema
# requires the Polish address's province, district, commune, house number, town, postal code and
# post office; each missing element is named, no file is written, and the command ends with status
# 1. VAT-7 (14), VAT-7K (8) and VAT-7D (5), which have no address section, pass without them.
# Cases: "NAME|ID|REFUSED".
foreach(przypadek IN ITEMS "7_13|9074|1" "7_12|9072|1" "7k_7|9076|1" "7k_6|9073|1" "7d_4|9095|1"
                           "7d_3|9094|1" "7_14|9078|0" "7k_8|9080|0" "7d_5|9097|0")
  hyk_case("${przypadek}" nazwa id odmowa)
  set(linie)
  if(odmowa)
    foreach(e Wojewodztwo Powiat Gmina NrDomu Miejscowosc KodPocztowy Poczta)
      list(APPEND linie "[E] Nie dodano znacznika ${e}.|0")
    endforeach()
  endif()
  hyk_bramka_wersji(hyk_bramka_wersji_bez_adresu_${nazwa} ${id}
    "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp IN (16, 17, 18, 19, 20, 21, 22, 23, 122)" ${linie})
endforeach()
