# The VAT-27 forms of version 1 serve quarters up to 2016 and months up to June 2017. The grouped
# one saves no declaration of a later quarter in any status, and of a later month no new, accepted
# or approved one: the save is refused with 2862 naming the period, and nothing is written; a
# month's declaration in "Bufor" that is changed is still saved. Its status list does not accept
# one either, without a word (the list shows "Bufor" again). The plain one saves a quarter's
# declaration in "Bufor" too, and its status list refuses a later quarter or month as silently
# (June 2017 is still accepted). Each works on a declaration in "Bufor" of its own version made from
# the demo's accepted VAT-27 (2) filing, without items, so that a saved one takes the signatory's
# telephone from the company unit unless one is typed: "NAME|EXPORT|PON_WERSJA|KIND|YEAR|PERIOD|
# SCRIPT|MESSAGE|STATUS AND PHONE STORED".
foreach(przypadek IN ITEMS
        "grupowana_kwartal|VAT_27_1GRP|2|24|2017|1|vat27_telefon|[2862] Zapisanie deklaracji VAT-27 za okres 1.2017 nie jest możliwe.|0 -"
        "grupowana_miesiac|VAT_27_1GRP|2|26|2017|7|vat27_telefon|> press ?Cli_Zapisz|0 601202303"
        "grupowana_akceptacja|VAT_27_1GRP|2|26|2017|7|vat27_akceptacja|?sStatus droplist = Bufor|0 -"
        "grupowana_czerwiec|VAT_27_1GRP|2|26|2017|6|vat27_akceptacja|> close|1 22 555 01 12"
        "zwykla_kwartal|VAT_27_1|1|24|2017|1|vat27_telefon|> press ?Cli_Zapisz|0 601202303"
        "zwykla_akceptacja_kwartal|VAT_27_1|1|24|2017|1|vat27_akceptacja|?sStatus droplist = Bufor|0 -"
        "zwykla_akceptacja_miesiac|VAT_27_1|1|26|2017|7|vat27_akceptacja|?sStatus droplist = Bufor|0 -"
        "zwykla_czerwiec|VAT_27_1|1|26|2017|6|vat27_akceptacja|> close|1 22 555 01 12")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  list(GET przypadek 3 rodzaj)
  list(GET przypadek 4 rok)
  list(GET przypadek 5 okres)
  list(GET przypadek 6 skrypt)
  list(GET przypadek 7 komunikat)
  list(GET przypadek 8 zapisane)
  set(odrzucony)
  if(NOT komunikat MATCHES "2862")
    set(odrzucony "[2862]")
  endif()
  hyk_vat27_kopia(kopia 77001 ${rodzaj} ${rok} ${okres} ${wersja} 0)
  hyk_script_test(hyk_script_vat27_okres_zamkniety_${nazwa}
    EXPORT ${eksport} ARGS --podnag 77001 --request 2 ${rodzaj}
    SCRIPT ${skrypt}.txt
    BEFORE sql "${kopia}"
    EXPECT "${komunikat}" "zapisane ${zapisane}"
    UNEXPECTED "[8090]" "[E]" ${odrzucony}
    AFTER sql "SELECT 'zapisane ' || PON_Status || ' ' || ifnull(nullif((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 23), ''), '-') FROM HYK.PodNag WHERE PON_GIDNumer = 77001")
endforeach()
