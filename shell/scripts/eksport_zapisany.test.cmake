# The XML export refuses such a period, and an item whose stored amount is no number or more than
# its column holds (POE_KwotaL is DECIMAL(15,2)), before it writes anything: the log says which
# declaration and which item, and no document is made; opening the declaration is refused with the
# same words. Each case: name | table | change | the rows it changes | the declaration (its id) |
# its kind | the refusal's text after "Deklaracja TYPE o numerze ID" | what the file would have held.
foreach(przypadek IN ITEMS
    "vat7_20_miesiac13|PodNag|PON_Miesiac = 13|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Status = 0|PON_GIDTyp = 2768 AND PON_Miesiac = 13|VAT-7|: zapisany okres (miesiąc 13, rok 2026) nie istnieje|<Miesiac>13</Miesiac>"
    "vat7k_14_kwartal5|PodNag|PON_Miesiac = 5|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0|PON_GIDTyp = 7696 AND PON_Miesiac = 5|VAT-7K|: zapisany okres (kwartał 5, rok 2026) nie istnieje|<Kwartal>5</Kwartal>"
    "vatue_2_rok9999|PodNag|PON_Rok = 9999|PON_GIDTyp = 7686 AND PON_Wersja = 2 AND PON_Status = 1|PON_Rok = 9999|VAT-UE|: zapisany okres (kwartał 3, rok 9999) nie istnieje|<Rok>9999</Rok>"
    "kwota_tekst|PodElem|POE_KwotaL = 'abc'|POE_GIDLp = 47 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${zapisana_vat7_17})|${zapisana_vat7_17}|VAT-7|${zapisana_poz47} \"abc\" (POE_KwotaL) nie jest liczbą.|<P_43>0</P_43>"
    "kwota_1e15|PodElem|POE_KwotaL = 1e15|POE_GIDLp = 47 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${zapisana_vat7_17})|${zapisana_vat7_17}|VAT-7|${zapisana_poz47} 1.0e+15 (POE_KwotaL) nie mieści się w typie pozycji: liczba do 13 cyfr przed przecinkiem i 2 po przecinku.|<P_43>1000000000000000</P_43>"
    "kwota_1e300|PodElem|POE_KwotaL = 1e300|POE_GIDLp = 47 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${zapisana_vat7_17})|${zapisana_vat7_17}|VAT-7|${zapisana_poz47} 1.0e+300 (POE_KwotaL) nie mieści się w typie pozycji: liczba do 13 cyfr przed przecinkiem i 2 po przecinku.|decimal overflow")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 tabela)
  list(GET przypadek 2 zmiana)
  list(GET przypadek 3 gdzie)
  list(GET przypadek 4 deklaracja)
  list(GET przypadek 5 rodzaj)
  list(GET przypadek 6 odmowa)
  list(GET przypadek 7 plik)
  hyk_script_test(hyk_eksport_zapisany_${nazwa}
    EXPORT EKSPORTXMLVAT7
    ARGS @ID@ 1
    RC 1
    BEFORE sql "UPDATE HYK.${tabela} SET ${zmiana} WHERE ${gdzie}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${deklaracja}"
    AFTER --podnag @ID@ --request 2 VAT_7
    EXPECT "result:"
           "[E] Deklaracja ${rodzaj} o numerze "
           "${odmowa}"
           "[E] Plik xml nie został prawidłowo wygenerowany."
           "! [2861] Deklaracja ${rodzaj} o numerze "
           "${odmowa}"
           "Deklaracja nie zostanie otwarta."
    UNEXPECTED "<?xml"
               "${plik}"
               "== Deklaracja")
endforeach()
