# A new declaration whose header the database refuses to add, in every summary form as the list
# opens it for a new declaration (the period being filed on the tests' day, November 2026, or an
# older version's own last period). The refusal is a
# duplicate number (the driver's 40001: a unique index over the period's numbers meets a row that
# holds number 1) or another one (an index whose expression fails). Per form the one kind of
# refusal offers warning 25 "PodNag", whose Retry numbers and adds again (refused again, the second
# answer Cancel), and the other ends the window without a question: VAT-UE and VAT-UEK (1) and (4)
# retry a duplicate only; (2), (3), 3B and (5) and the VAT-27 forms anything but a duplicate;
# VAT-27K (1) neither. Either way no header of the period is left behind.
# Rows "NAME|EXPORT|KIND ARGUMENT|PON_GIDTyp|YEAR|PERIOD|PON_Wersja|RETRIES A DUPLICATE|RETRIES ANOTHER"
# (YEAR and PERIOD those the form proposes: an older version's last of its own years).
foreach(wiersz IN ITEMS "ue1|VAT_UE||7686|2012|4|1|1|0" "uek1|VAT_UEK||7689|2012|4|1|1|0"
                        "ue2|VAT_UE_2|17|7686|2012|12|2|0|1" "uek2|VAT_UEK_2|18|7689|2012|12|2|0|1"
                        "ue3|VAT_UE_3|17|7686|2017|6|4|0|1" "uek3|VAT_UEK_3|18|7689|2017|6|4|0|1"
                        "ue3b|VAT_UE_3B|17|7686|2017|6|5|0|1" "uek3b|VAT_UEK_3B|18|7689|2017|6|5|0|1"
                        "ue4|VAT_UE_4|17|7686|2019|12|6|1|0" "uek4|VAT_UEK_4|18|7689|2019|12|6|1|0"
                        "ue5|VAT_UE_5|17|7686|2026|11|7|0|1" "uek5|VAT_UEK_5|18|7689|2026|11|7|0|1"
                        "vat27_2|VAT_27_2|26|7697|2026|11|3|0|1" "vat27_2grp|VAT_27_2GRP|26|7697|2026|11|3|0|1"
                        "vat27_1grp|VAT_27_1GRP|26|7697|2017|6|1|0|1" "vat27_1|VAT_27_1|26|7697|2017|6|1|0|1"
                        "vat27k_1|VAT_27K_1|27|7698|2016|12|1|0|0")
  hyk_case("${wiersz}" nazwa eksport rodzaj typ rok okres wersja duplikat inny)
  set(argumenty --request 1)
  if(NOT rodzaj STREQUAL "")
    list(APPEND argumenty ${rodzaj})
  endif()
  # The sample's monthly VAT-UE (5) of October 2026 would refuse the oldest form's fourth quarter
  # (8450) before any number: cancelled, it counts no more.
  set(anulowana sql "UPDATE HYK.PodNag SET PON_Status = 3 WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10")
  set(zajety sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (${typ}, 1, 99001, 99, ${rok}, ${okres}, ${okres}, ${wersja}, 1, 3)"
             && sql "CREATE UNIQUE INDEX HYK.numer_zajety ON PodNag(PON_GIDTyp, PON_Rok, PON_Miesiac, PON_Numer) WHERE PON_GIDTyp = ${typ} AND PON_Rok = ${rok} AND PON_Miesiac = ${okres}")
  set(bledny sql "CREATE INDEX HYK.numer_bledny ON PodNag(json('n' || PON_Numer)) WHERE PON_GIDTyp = ${typ} AND PON_Rok = ${rok} AND PON_Miesiac = ${okres}")
  foreach(odmowa duplikat inny)
    if(odmowa STREQUAL "duplikat")
      set(przygotowanie ${anulowana} && ${zajety})
    else()
      set(przygotowanie ${anulowana} && ${bledny})
    endif()
    if(${odmowa})
      set(skrypt numeracja_ponow.txt)
      set(oczekiwane "? [25] Nie udało się dodać rekordu PodNag." "> answer Ponów" "? [25] Nie udało się dodać rekordu PodNag."
                     "> answer Anuluj")
      set(nieoczekiwane)
    else()
      set(skrypt numeracja_bez_pytania.txt)
      set(oczekiwane)
      set(nieoczekiwane "[25]")
    endif()
    hyk_script_test(hyk_script_numeracja_odmowa_${nazwa}_${odmowa}
      EXPORT ${eksport} ARGS ${argumenty}
      SCRIPT ${skrypt}
      BEFORE ${przygotowanie}
      EXPECT ${oczekiwane} "result: 0" "naglowki okresu 0"
      UNEXPECTED ${nieoczekiwane} "[E]" "hyk:" "[8450]"
      AFTER sql "SELECT 'naglowki okresu ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Rok = ${rok} AND PON_Miesiac = ${okres} AND PON_TypPodatku <> 99")
  endforeach()
endforeach()
