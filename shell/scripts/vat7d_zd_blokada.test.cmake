# An accepted VAT-ZD annex on a VAT-7D in "Bufor" closes the VAT-ZD notice and the count of VAT-ZD
# attachments (box 196) with it, as on the monthly forms of those years: typing the count is
# refused and the saved count stays 0. The demo's VAT-7D in "Bufor" of each version with the notice.
# Each case: name|PON_Wersja|VAT-ZD tab|tab of box 196.
foreach(przypadek IN ITEMS "d8|8|11|3" "d7|7|11|3" "d6|6|11|3" "d5|5|11|3" "d4|4|12|4")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 ZAKLADKA_ZD)
  list(GET p 3 STRONA)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7d_zd_blokada_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7d_zd_blokada.txt ${skrypt} @ONLY)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  hyk_script_test(hyk_script_vat7d_zd_blokada_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    RC 1
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    AFTER sql "SELECT 'pole 196 ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 196"
    EXPECT "> select ?CurrentTab ${STRONA}"
           "?VAT7:Liczba_196 spin = 0.00 (disabled)"
           "> type ?VAT7:Liczba_196 2"
           "?VAT7:Liczba_196 is disabled"
           "pole 196 0.00"
    UNEXPECTED "[E]")
endforeach()
