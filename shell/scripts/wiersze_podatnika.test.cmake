# The VAT-7, VAT-7K and VAT-7D windows show the captions their forms print beside the taxpayer's
# boxes: the REGON, and a person's surname, first name, birth date and PESEL (before, the boxes
# stood without them, or the full name's caption stood beside the surname). VAT-7K (4) and (6) show
# the head's row texts too (the tax number, the quarter, the year, the office), the country and the
# province, and VAT-7K (4) the signature's; the other versions keep their boxes' numbers there.
# VAT-7 (19), which the sample has no declaration of, shows them on a new one, with the head's row
# texts. Nothing is written: the tax number stays as stored, the new declaration is not kept.
# Each case: name | declaration type | form version ("nowa": a new declaration) | the REGON box's state | the order of the
# boxes ("kw": the PESEL and the REGON before the person's names, as the quarterly windows have
# them; "po": after them) | what else the window shows: "pelny" the head, the address and the
# signature (its four box numbers follow), "osoba" a person's three boxes, "bez_daty" a person's
# surname and first name (the form has no birth date box) | the form's export with the period it
# opens the declaration for, where the dispatcher does not open it (empty: the dispatcher's).
foreach(przypadek IN ITEMS
    "vat7k_4|7696|4||kw|pelny||69|70|72|73" "vat7k_6|7696|6||kw|pelny||72|73|75|76"
    "vat7k_9|7696|9||kw|osoba" "vat7k_11|7696|11||kw|osoba" "vat7k_13|7696|13||kw|osoba"
    "vat7k_14|7696|14| (read-only)|kw|bez_daty"
    "vat7_10|2768|11||po|osoba" "vat7_12|2768|13||po|osoba" "vat7_15|2768|16||po|osoba"
    "vat7_16|2768|17||po|osoba" "vat7_18|2768|19||po|osoba" "vat7_19|2768|nowa||po|miesiac|VAT_7_19 2026 12"
    "vat7_20|2768|21| (read-only)|po|bez_daty"
    "vat7_17_2018b|2768|18||po|osoba|VAT_7_17_2018B 2017 10"
    "vat7d_2|7712|2||po|osoba" "vat7d_6|7712|6||po|osoba" "vat7d_7|7712|7||po|osoba")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 typ)
  list(GET przypadek 2 wersja)
  list(GET przypadek 3 stan)
  list(GET przypadek 4 kolejnosc)
  list(GET przypadek 5 rodzaj)
  hyk_formularz_wiersza(przypadek 6)
  set(_naglowek)
  set(_adres)
  set(_podpis)
  set(_osoba "?VAT7:Tekst_157 entry =  (disabled)  \"9. Nazwisko\""
             "?VAT7:Tekst_158 entry =  (disabled)  \"Imię\"")
  if(NOT rodzaj STREQUAL "bez_daty")
    list(APPEND _osoba "?VAT7:Tekst_159 entry =  (disabled)  \"Data urodzenia\"")
  endif()
  set(_pesel "?VAT7:Tekst_160 entry =  (disabled)  \"PESEL\"")
  set(_regon "?VAT7:Tekst_9 entry = 146893016${stan}  \"REGON\"")
  if(kolejnosc STREQUAL "kw")
    set(_podatnik ${_pesel} ${_regon} ${_osoba})
  else()
    set(_podatnik ${_osoba} ${_pesel} ${_regon})
  endif()
  if(rodzaj STREQUAL "miesiac")
    set(_naglowek "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
                  "?VAT7:Tekst_4 spin = 12  \"4. Miesiąc\"" "?VAT7:Tekst_109 spin = 2026  \"5. Rok\""
                  "?VAT7:Tekst_5 entry = Urząd Skarbowy Warszawa-Śródmieście  \"6. Urząd skarbowy, do którego adresowana jest deklaracja\"")
  endif()
  if(rodzaj STREQUAL "pelny")
    list(GET przypadek 7 imie)
    list(GET przypadek 8 nazwisko)
    list(GET przypadek 9 telefon)
    list(GET przypadek 10 data)
    set(_naglowek "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
                  "\"4. Kwartał\"" "\"5. Rok\""
                  "?VAT7:Tekst_5 entry = Urząd Skarbowy Warszawa-Śródmieście  \"6. Urząd skarbowy, do którego adresowana jest deklaracja\"")
    set(_adres "\"10. Kraj\"" "?VAT7:Tekst_16 entry = MAZOWIECKIE  \"11. Województwo\"")
    set(_podpis "?VAT7:Tekst_100 entry = Anna  \"${imie}. Imię\""
                "?VAT7:Tekst_101 entry = Nowak  \"${nazwisko}. Nazwisko\""
                "?VAT7:Tekst_135 entry = 22 555 01 12  \"${telefon}. Telefon kontaktowy\""
                "\"${data}. Data wypełnienia formularza\"")
  endif()
  if(wersja STREQUAL "nowa")
    set(_otwarcie ARGS --request 1 ${argumenty})
    set(_odczyt AFTER sql "SELECT 'deklaracji ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Rok = 2026 AND PON_Miesiac = 12")
    set(_zapisane "deklaracji 0")
  else()
    set(_otwarcie ARGS --podnag @ID@ --request 2 ${argumenty}
                  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja}")
    set(_odczyt AFTER sql "SELECT 'pozycja 1 ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ${typ} AND POE_GIDNumer = @ID@ AND POE_GIDLp = 1")
    set(_zapisane "pozycja 1 525-249-86-34")
  endif()
  hyk_script_test(hyk_script_wiersze_podatnika_${nazwa}
    EXPORT ${procedura}
    SCRIPT wiersze_podatnika.txt
    ${_otwarcie}
    ${_odczyt}
    EXPECT "> select ?CurrentTab 2" ${_naglowek} ${_podatnik} ${_adres}
           "> select ?CurrentTab 3" ${_podpis}
           "${_zapisane}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
