# The pre-posting buttons of every VAT-7, VAT-7K and VAT-7D version with an accounting tab, as each
# version's own description names them: the monthly windows read "Dodaj" and "Edycja", the
# quarterly and VAT-7D windows "Nowy" and "Karta" (VAT-7K (14), (13) and VAT-7D (8) among them),
# but VAT-7D (7) and (5), whose "Nowy" and "Karta" are only the buttons' hints. Where a version says nothing
# of the two captions (VAT-7 (11), VAT-7 (17) 2018, VAT-7K (11), (10), (9), (6), VAT-7D (4), (3),
# (2)) the row holds what the window it is built on shows: VAT-7K (11), (10) and (9) stand on the
# monthly windows. Rows "NAME|PON_GIDTyp|PON_Wersja|EXPORT|TITLE|INSERT|CHANGE|INSERT NO.|SAVE NO."
# (the numbers where the version lists its controls by number, by which extensions address them;
# empty elsewhere): the demo's first declaration of that version, accepted, opened for viewing on
# its accounting tab; the editions of VAT-7 (17) open the declaration of October 2017 through their
# own procedures, VAT-7 (19) a declaration moved to it.
set(HYK_VAT7_19_WIERSZ "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11")
foreach(wiersz IN ITEMS
    "7_8|2768|9|VAT_7|VAT-7 (8) [VAT_7_8]|Dodaj|Edycja||"
    "7_9|2768|10|VAT_7|VAT-7 (9) [VAT_7_9]|Dodaj|Edycja||"
    "7_10|2768|11|VAT_7|VAT-7 (10) [VAT_7_10]|Dodaj|Edycja|276|280"
    "7_11|2768|12|VAT_7|VAT-7 (11) [VAT_7_11]|Dodaj|Edycja||"
    "7_12|2768|13|VAT_7|VAT-7 (12) [VAT_7_12]|Dodaj|Edycja||"
    "7_13|2768|14|VAT_7|VAT-7 (13) [VAT_7_13]|Dodaj|Edycja|306|371"
    "7_14|2768|15|VAT_7|VAT-7 (14) [VAT_7_14]|Dodaj|Edycja||"
    "7_15|2768|16|VAT_7|VAT-7 (15) [VAT_7_15]|Dodaj|Edycja||"
    "7_16|2768|17|VAT_7|VAT-7 (16) [VAT_7_16]|Dodaj|Edycja||"
    "7_17|2768|18|VAT_7|VAT-7 (17) [VAT_7_17]|Dodaj|Edycja||"
    "7_17_2018|2768|18|VAT_7_17_2018|VAT-7 (17)2018 [VAT_7_17_2018]|Dodaj|Edycja||"
    "7_17_2018b|2768|18|VAT_7_17_2018B|VAT-7 (17) 2018b [VAT_7_17_2018b]|Dodaj|Edycja||"
    "7_18|2768|19|VAT_7|VAT-7 (18) [VAT_7_18]|Dodaj|Edycja||"
    "7_19|2768|20|VAT_7|VAT-7 (19) [VAT_7_19]|Dodaj|Edycja|307|375"
    "7_20|2768|21|VAT_7|VAT-7 (20) [VAT_7_20]|Dodaj|Edycja||"
    "7k3|7696|4|VAT_7|VAT-7K (4) [VAT_7K_3]|Nowy|Karta||"
    "7k5|7696|5|VAT_7|VAT-7K (5) [VAT_7K_5]|Nowy|Karta||"
    "7k6|7696|6|VAT_7|VAT-7K (6) [VAT_7K_6]|Nowy|Karta||"
    "7k7|7696|7|VAT_7|VAT-7K (7) [VAT_7K_7]|Nowy|Karta||"
    "7k8|7696|8|VAT_7|VAT-7K (8) [VAT_7K_8]|Nowy|Karta||"
    "7k9|7696|9|VAT_7|VAT-7K (9) [VAT_7K_9]|Dodaj|Edycja||"
    "7k10|7696|10|VAT_7|VAT-7K (10) [VAT_7K_10]|Dodaj|Edycja||"
    "7k11|7696|11|VAT_7|VAT-7K (11) [VAT_7K_11]|Dodaj|Edycja|302|370"
    "7k12|7696|12|VAT_7|VAT-7K (12) [VAT_7K_12]|Nowy|Karta||"
    "7k13|7696|13|VAT_7|VAT-7K (13) [VAT_7K_13]|Nowy|Karta|308|376"
    "7k14|7696|14|VAT_7|VAT-7K (14) [VAT_7K_14]|Nowy|Karta|308|376"
    "7d1|7712|1|VAT_7|VAT-7D (1) [VAT_7D]|Nowy|Karta||"
    "7d2|7712|2|VAT_7|VAT-7D (2) [VAT_7D_2]|Nowy|Karta||"
    "7d3|7712|3|VAT_7|VAT-7D (3) [VAT_7D_3]|Nowy|Karta||"
    "7d4|7712|4|VAT_7|VAT-7D (4) [VAT_7D_4]|Nowy|Karta||"
    "7d5|7712|5|VAT_7|VAT-7D (5) [VAT_7D_5]|Dodaj|Edycja||"
    "7d6|7712|6|VAT_7|VAT-7D (6) [VAT_7D_6]|Nowy|Karta||"
    "7d7|7712|7|VAT_7|VAT-7D (7) [VAT_7D_7]|Dodaj|Edycja||"
    "7d8|7712|8|VAT_7|VAT-7D (8) [VAT_7D_8]|Nowy|Karta||")
  hyk_case("${wiersz}" nazwa typ wersja eksport tytul dodaj zmien numerDodaj numerZapisz)
  set(przycisk "?Insert button \"${dodaj}\"")
  set(zapis)
  if(numerDodaj)
    set(przycisk "${numerDodaj} ${przycisk}")
    set(zapis "${numerZapisz} ?Cli_Zapisz button")
  endif()
  set(argumenty --podnag @ID@ --request 6)
  set(przed sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = (SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0)")
  set(wybor "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0")
  if(eksport MATCHES "^VAT_7_17_2018")
    set(argumenty --podnag 9043 --request 6 2017 10)
    if(eksport STREQUAL "VAT_7_17_2018")
      list(APPEND argumenty 9043)
    endif()
    set(przed sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9043")
    set(wybor)
  elseif(nazwa STREQUAL "7_19")
    set(przed sql "UPDATE HYK.PodNag SET PON_Wersja = 20, PON_Status = 1 WHERE PON_GIDNumer = (${HYK_VAT7_19_WIERSZ})")
    set(wybor "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 20")
  endif()
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/przyciski_predekretow_wersji_${nazwa}.txt)
  hyk_write_script(${skrypt} "press ?KsiegowoscTab\n")
  set(id)
  if(wybor)
    set(id ID_SQL "${wybor}")
  endif()
  hyk_script_test(hyk_script_przyciski_predekretow_wersji_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${skrypt}
    ARGS ${argumenty}
    BEFORE ${przed}
    ${id}
    EXPECT "== Deklaracja ${tytul} =="
           "> press ?KsiegowoscTab"
           "${przycisk}"
           "?Change button \"${zmien}\""
           ${zapis}
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
