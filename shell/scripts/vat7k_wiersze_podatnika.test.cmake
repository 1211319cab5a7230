# The older VAT-7K windows show the captions their forms print beside the taxpayer's boxes: the
# REGON, and a person's surname, first name, birth date and PESEL (before, the boxes stood without
# them). VAT-7K (4) and (6) show the head's row texts too (the tax number, the quarter, the year,
# the office), the country and the province, and VAT-7K (4) the signature's; the other versions keep
# their boxes' numbers there. Nothing is written: the tax number stays as stored.
# Each case: form version | the REGON box's state | what else the window shows: "pelny" the head,
# the address and the signature (its four box numbers follow), "osoba" a person's three boxes,
# "bez_daty" a person's surname and first name (the form has no birth date box).
foreach(przypadek IN ITEMS
    "4||pelny|69|70|72|73" "6||pelny|72|73|75|76" "9||osoba" "11||osoba" "13||osoba"
    "14| (read-only)|bez_daty")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 wersja)
  list(GET przypadek 1 stan)
  list(GET przypadek 2 rodzaj)
  set(_naglowek)
  set(_adres)
  set(_podpis)
  set(_osoba "?VAT7:Tekst_157 entry =  (disabled)  \"9. Nazwisko\""
             "?VAT7:Tekst_158 entry =  (disabled)  \"Imię\"")
  if(NOT rodzaj STREQUAL "bez_daty")
    list(APPEND _osoba "?VAT7:Tekst_159 entry =  (disabled)  \"Data urodzenia\"")
  endif()
  if(rodzaj STREQUAL "pelny")
    list(GET przypadek 3 imie)
    list(GET przypadek 4 nazwisko)
    list(GET przypadek 5 telefon)
    list(GET przypadek 6 data)
    set(_naglowek "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
                  "\"4. Kwartał\"" "\"5. Rok\""
                  "?VAT7:Tekst_5 entry = Urząd Skarbowy Warszawa-Śródmieście  \"6. Urząd skarbowy, do którego adresowana jest deklaracja\"")
    set(_adres "\"10. Kraj\"" "?VAT7:Tekst_16 entry = MAZOWIECKIE  \"11. Województwo\"")
    set(_podpis "?VAT7:Tekst_100 entry = Anna  \"${imie}. Imię\""
                "?VAT7:Tekst_101 entry = Nowak  \"${nazwisko}. Nazwisko\""
                "?VAT7:Tekst_135 entry = 22 555 01 12  \"${telefon}. Telefon kontaktowy\""
                "\"${data}. Data wypełnienia formularza\"")
  endif()
  hyk_script_test(hyk_script_vat7k_wiersze_podatnika_${wersja}
    EXPORT VAT_7
    SCRIPT vat7k_wiersze_podatnika.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    AFTER sql "SELECT 'pozycja 1 ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 1"
    EXPECT "> select ?CurrentTab 2" ${_naglowek}
           "?VAT7:Tekst_160 entry =  (disabled)  \"PESEL\""
           "?VAT7:Tekst_9 entry = 146893016${stan}  \"REGON\""
           ${_osoba} ${_adres}
           "> select ?CurrentTab 3" ${_podpis}
           "pozycja 1 525-249-86-34"
    UNEXPECTED "[E]" "hyk:")
endforeach()
