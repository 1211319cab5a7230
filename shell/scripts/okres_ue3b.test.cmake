# VAT-UE (3B) and VAT-UEK (3B): the period a new declaration is typed for. A month of a quarter
# that has a quarterly VAT-UE (and the other way round), or a period with a correction of another
# form version, is refused with 8450 naming the quarter and that version, and the window leaves
# no header behind; a cancelled declaration of the period does not stand in the way, but counts
# for the number. The newer summaries of the sample (version 7) are removed first, so that the
# window's first period, its own last (June 2017, the fourth quarter of 2016), and the period the
# year typed first leads to are free.
set(hyk_ue3b_bez_nowszych "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7")
set(hyk_ue3b_wstaw "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta) VALUES")
foreach(przypadek IN ITEMS
        "miesiac_kwartalu|VAT_UE_3B|17|(7686, 1, 9600, 11, 2016, 3, 3, 5, 1, 1, 0)|8|[8450]|kwartale 03 2016 5|7686|2016|naglowki 1 numery 1"
        "kwartal_miesiecy|VAT_UE_3B|11|(7686, 1, 9600, 17, 2016, 8, 8, 5, 1, 1, 0)|3|[8450]|kwartale 03 2016 5|7686|2016|naglowki 1 numery 1"
        "korekta_innej_wersji|VAT_UEK_3B|18|(7689, 1, 9600, 18, 2016, 7, 7, 6, 1, 0, 0)|7|[8450]|kwartale 07 2016 6|7689|2016|naglowki 1 numery 1"
        "anulowana_nie_przeszkadza|VAT_UE_3B|17|(7686, 1, 9600, 17, 2016, 8, 8, 5, 1, 3, 0)|8|> press ?Cli_Zapisz|result: 0|7686|2016|naglowki 2 numery 1,2")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 rodzaj)
  list(GET przypadek 3 wiersz)
  list(GET przypadek 4 okres)
  list(GET przypadek 5 komunikat)
  list(GET przypadek 6 tekst)
  list(GET przypadek 7 typ)
  list(GET przypadek 8 rok)
  list(GET przypadek 9 zapisane)
  set(nieoczekiwane "[8090]" "[E]" "hyk:")
  if(nazwa STREQUAL "anulowana_nie_przeszkadza")
    list(APPEND nieoczekiwane "[8450]" "[2861]")
  endif()
  # The period typed, and for a period that is free the save.
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/okres_ue3b_${nazwa}.txt")
  set(polecenia "type ?PON:Rok 2016\ntype ?PON:Miesiac ${okres}\n")
  if(nazwa STREQUAL "anulowana_nie_przeszkadza")
    string(APPEND polecenia "press ?Cli_Zapisz\n")
  endif()
  file(WRITE "${skrypt}" "${polecenia}")
  hyk_script_test(hyk_script_okres_ue3b_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${skrypt}
    ARGS --request 1 ${rodzaj}
    BEFORE sql "${hyk_ue3b_bez_nowszych}" && sql "${hyk_ue3b_wstaw} ${wiersz}"
    AFTER sql "SELECT 'naglowki ' || count(*) || ' numery ' || group_concat(PON_Numer, ',') FROM (SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Rok = ${rok} ORDER BY PON_Numer)"
    EXPECT "> type ?PON:Rok 2016"
           "${komunikat}"
           "${tekst}"
           "${zapisane}"
    UNEXPECTED ${nieoczekiwane})
endforeach()
