# The posting button ("Księguj") and the payments and posting tabs of every VAT-7, VAT-7K and VAT-7D
# version, by the declaration's state: the script chooses the posting tab, which only an accepted or
# approved declaration offers (in "Bufor" the choice is refused and both tabs read as disabled),
# and the window shows whether the button can be pressed. Each declaration has a journal and a
# posting scheme chosen and one pre-posting, except where a state says otherwise.
# States: name|status|posted|"Nie księguj"|scheme number|pre-postings|request|button.
# The button is open for an unposted declaration with its scheme and pre-posting, also opened for
# viewing (the save lock keeps what the status step set); "Nie księguj" and a posted declaration
# close it, and a posted one opens the result posting. Without pre-postings, and without a scheme,
# the versions differ: the rows of the versions give the button then, opened for a change and for
# viewing. Viewed, the version's own rule stands where its posting-tab step leaves the button
# under the save lock: "Księguj" needs a journal and a pre-posting on VAT-7 (20), a scheme and a
# pre-posting on the others; VAT-7 (17) and the VAT-7K windows from (11) open it unlocked.
# Versions: name|id|posting tab|without pre-postings|without a scheme|both viewed.
set(hyk_ksiegowanie_stany
    "gotowa|1|0|0|1|1|2|on"
    "nie_ksieguj|1|0|1|1|1|2|off"
    "zaksiegowana|2|1|0|1|1|2|off"
    "podglad|1|0|0|1|1|6|on"
    "bez_predekretow|1|0|0|1|0|2|"
    "bez_schematu|1|0|0|0|1|2|"
    "podglad_bez_predekretow|1|0|0|1|0|6|"
    "podglad_bez_schematu|1|0|0|0|1|6|")
set(hyk_ksiegowanie_on "?KsiegujButton button \"Księguj\"\n")
set(hyk_ksiegowanie_off "?KsiegujButton button \"Księguj\" (disabled)")
set(hyk_ksiegowanie_odwrotnie_on off)
set(hyk_ksiegowanie_odwrotnie_off on)
foreach(wersja IN ITEMS "7_9|9087|5|off|off|off|off" "7_10|9088|5|off|off|off|off" "7_11|9089|5|off|off|off|off" "7_12|9072|5|off|off|off|off"
                        "7_13|9074|5|off|off|off|off" "7_14|9078|5|off|off|off|off" "7_15|9070|5|off|off|off|off" "7_16|9064|5|off|off|off|off"
                        "7_17|9043|5|on|on|on|on" "7_18|9049|6|on|off|off|off" "7_20|9004|6|on|on|off|on" "7k_4|9090|5|off|off|off|off"
                        "7k_5|9091|5|off|off|off|off" "7k_6|9073|5|off|off|off|off" "7k_7|9076|5|off|off|off|off" "7k_8|9080|5|off|off|off|off"
                        "7k_9|9068|5|off|off|off|off" "7k_10|9066|5|off|off|off|off" "7k_11|9058|5|on|on|on|on" "7k_12|9060|6|on|on|on|on"
                        "7k_13|9062|6|on|on|on|on" "7k_14|9011|6|on|on|on|on" "7d_1|9092|6|on|off|off|off" "7d_2|9093|6|on|off|off|off"
                        "7d_3|9094|6|on|off|off|off" "7d_4|9095|6|off|off|off|off" "7d_5|9097|5|on|off|off|off" "7d_6|9099|5|on|off|off|off"
                        "7d_7|9101|5|off|off|off|off" "7d_8|9015|5|off|off|off|off")
  hyk_case("${wersja}" nazwa id zakladka bez_predekretow bez_schematu podglad_bez_predekretow podglad_bez_schematu)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/przyciski_ksiegowania_${nazwa}.txt)
  hyk_write_script(${skrypt} "select ?CurrentTab ${zakladka}\nclose\n")
  set(ustaw "UPDATE HYK.PodNag SET PON_SchematTyp = 432, PON_SchematFirma = 1, PON_Dziennik = 'VAT'")
  set(predekret "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) SELECT PON_GIDTyp, PON_GIDNumer, 1, 'VAT', 100, '222', '223' FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
  foreach(stan IN LISTS hyk_ksiegowanie_stany)
    hyk_case("${stan}" stan_nazwa status zaksiegowana nie_ksieguj schemat predekrety zadanie przycisk)
    if(przycisk STREQUAL "")
      set(przycisk ${${stan_nazwa}})
    endif()
    set(przed sql "${ustaw}, PON_Status = ${status}, PON_Zaksiegowano = ${zaksiegowana}, PON_NieKsiegowac = ${nie_ksieguj}, PON_SchematNumer = ${schemat} WHERE PON_GIDNumer = ${id}")
    if(predekrety)
      list(APPEND przed && sql "${predekret}")
    endif()
    set(dekret "~R_Dekretuj.ico (disabled)")
    set(bez_dekretu "~R_Dekretuj.ico\n")
    if(zaksiegowana)
      set(dekret "~R_Dekretuj.ico\n")
      set(bez_dekretu "~R_Dekretuj.ico (disabled)")
    endif()
    hyk_script_test(hyk_script_przyciski_ksiegowania_${nazwa}_${stan_nazwa}
      EXPORT VAT_7
      ARGS --podnag ${id} --request ${zadanie}
      SCRIPT ${skrypt}
      BEFORE ${przed}
      EXPECT "sheet tab Księgowość" "${hyk_ksiegowanie_${przycisk}}" "${dekret}"
      UNEXPECTED "${hyk_ksiegowanie_${hyk_ksiegowanie_odwrotnie_${przycisk}}}" "${bez_dekretu}" "hyk:")
  endforeach()
  # In "Bufor" neither tab can be chosen.
  hyk_script_test(hyk_script_przyciski_ksiegowania_${nazwa}_bufor
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT ${skrypt}
    BEFORE sql "${ustaw}, PON_Status = 0, PON_Zaksiegowano = 0, PON_SchematNumer = 1 WHERE PON_GIDNumer = ${id}"
           && sql "${predekret}"
    RC 1
    EXPECT "\"Płatności\" (disabled) | ${zakladka} \"Księgowość\" (disabled)"
    UNEXPECTED "sheet tab Księgowość")
endforeach()
