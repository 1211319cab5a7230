# Stored periods and amounts the forms cannot hold. A header whose period is none (month 0 or 13,
# quarter 5, year 9999) is refused where a form would open it, as the list opens it (the
# dispatcher): nothing is shown, so the save that follows has nothing to save, and the period and
# the items stay as stored. Each case: name | change | the row it changes | the changed row (its id)
# | export | the refusal's text after "Deklaracja TYPE o numerze ID" | the stored state afterwards.
foreach(przypadek IN ITEMS
    "vat7_20_miesiac0|PON_Miesiac = 0|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Status = 0|PON_GIDTyp = 2768 AND PON_Miesiac = 0|VAT_7|VAT-7|miesiąc 0, rok 2026) nie istnieje: miesiąc 1..12|okres 2026.0 pozycji 114"
    "vat7_13_miesiac13|PON_Miesiac = 13|PON_GIDTyp = 2768 AND PON_Wersja = 14|PON_GIDTyp = 2768 AND PON_Miesiac = 13|VAT_7|VAT-7|miesiąc 13, rok 2013) nie istnieje: miesiąc 1..12|okres 2013.13 pozycji 108"
    "vat7k_13_kwartal5|PON_Miesiac = 5|PON_GIDTyp = 7696 AND PON_Wersja = 13|PON_GIDTyp = 7696 AND PON_Miesiac = 5|VAT_7|VAT-7K|kwartał 5, rok 2019) nie istnieje: kwartał 1..4|okres 2019.5 pozycji 113"
    "vatue_2_kwartal5|PON_Miesiac = 5|PON_GIDTyp = 7686 AND PON_Wersja = 2 AND PON_Status = 0|PON_GIDTyp = 7686 AND PON_TypPodatku = 11 AND PON_Miesiac = 5|VAT_7|VAT-UE|kwartał 5, rok 2012) nie istnieje: kwartał 1..4|okres 2012.5 pozycji 48"
    "vatue_2_rok9999|PON_Rok = 9999|PON_GIDTyp = 7686 AND PON_Wersja = 2 AND PON_Status = 0|PON_Rok = 9999|VAT_7|VAT-UE|kwartał 2, rok 9999) nie istnieje: kwartał 1..4|okres 9999.2 pozycji 48"
    "vatzd_2_miesiac13|PON_Miesiac = 13|PON_GIDTyp = 7714 AND PON_Wersja = 2 AND PON_Status = 0|PON_GIDTyp = 7714 AND PON_Miesiac = 13|VATZD_2|VAT-ZD|miesiąc 13, rok 2026) nie istnieje: miesiąc 1..12|okres 2026.13 pozycji 1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 zmiana)
  list(GET przypadek 2 gdzie)
  list(GET przypadek 3 zmieniona)
  list(GET przypadek 4 eksport)
  list(GET przypadek 5 rodzaj)
  list(GET przypadek 6 odmowa)
  list(GET przypadek 7 stan)
  hyk_script_test(hyk_script_okres_zapisany_${nazwa}
    EXPORT ${eksport}
    SCRIPT zapisana_zapis.txt
    RC 1
    ARGS --podnag @ID@ --request 2
    BEFORE sql "UPDATE HYK.PodNag SET ${zmiana} WHERE ${gdzie}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${zmieniona}"
    AFTER sql "SELECT 'okres ' || PON_Rok || '.' || PON_Miesiac || ' pozycji ' || ((SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@) + (SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = @ID@)) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "! [2861] Deklaracja ${rodzaj} o numerze "
           ": zapisany okres (${odmowa}, rok 1990..2100. Deklaracja nie zostanie otwarta."
           "${stan}"
           "press ?Cli_Zapisz: no window is open to take it"
    UNEXPECTED "[E]"
               "decimal overflow")
endforeach()
