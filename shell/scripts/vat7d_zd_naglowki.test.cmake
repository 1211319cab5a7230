# The VAT-ZD positions list of an older VAT-7D heads its not-subject column as that edition spells
# it: "Netto Np" on VAT-7D (6), "Netto NP" on (7) and (5). The demo's VAT-7D of each version, for
# view. Each case: name|PON_Wersja|VAT-ZD tab|header.
foreach(przypadek IN ITEMS "d7|7|11|Netto NP" "d6|6|11|Netto Np" "d5|5|11|Netto NP")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 ZAKLADKA_ZD)
  list(GET p 3 naglowek)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7d_zd_naglowki_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7d_zd_naglowki.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_vat7d_zd_naglowki_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 6
    SCRIPT ${skrypt}
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja}"
    EXPECT "> select ?CurrentTab ${ZAKLADKA_ZD}"
           "| Lp. | Akronim | Miasto | NIP | Numer faktury | Data wystawienia | Termin | Korekta podst. podat. | Korekta VAT | Netto 23% | VAT 23% | Netto 8% | VAT 8% | Netto 7% | VAT 7% | Netto 5% | VAT 5% | Netto 0% | Netto ZW | ${naglowek}"
    UNEXPECTED "hyk:")
endforeach()
