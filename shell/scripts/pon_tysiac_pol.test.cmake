# A definition of 1000 fields is more than the engine's value slots hold: the editor says so as
# it loads the definition (before its first computation, which used to write past the slots),
# draws no field and stores nothing. A new declaration's window closes; a stored one stays open
# without fields and its values stay as they were. "NAME|EXPORT|ARGUMENTS|DECLARATION OF THE
# DEFINITION (a PON_GIDNumer, 0: DEMO-VAT)|SCRIPT|READ-BACK|ITS TEXT".
set(hyk_tysiac_pol_zapytanie "SELECT printf('deklaracje DEMO-VAT 11.2026 %d', COUNT(*)) FROM HYK.PodNag WHERE PON_DPNID = 1 AND PON_Rok = 2026 AND PON_Miesiac = 11")
set(hyk_tysiac_pol_wartosci "SELECT printf('wartosci 9023: %d pozycji, %d znaków, suma %.2f', COUNT(*), TOTAL(LENGTH(POE_Opis)), TOTAL(POE_KwotaL)) FROM HYK.PodElem WHERE POE_GIDNumer = 9023")
foreach(przypadek IN ITEMS
        "nowa|PONLISTA|0|0|type ?lMiesiac 11\nmenu wersja 1\nshow\nclose\n|${hyk_tysiac_pol_zapytanie}|deklaracje DEMO-VAT 11.2026 0"
        "zmiana|PONEDYCJA|--podnag 9023 --request 2|9023|show\nclose\n|${hyk_tysiac_pol_wartosci}|wartosci 9023: 25 pozycji, 116 znaków, suma 419138.50")
  hyk_case("${przypadek}" nazwa eksport argumenty deklaracja skrypt zapytanie wynik)
  string(REPLACE " " ";" argumenty "${argumenty}")
  if(deklaracja STREQUAL "0")
    set(definicja "1")
  else()
    set(definicja "(SELECT PON_DPNID FROM HYK.PodNag WHERE PON_GIDNumer = ${deklaracja})")
  endif()
  hyk_write_script(${CMAKE_BINARY_DIR}/pon_tysiac_pol_${nazwa}.txt "# The declaration opened, shown and closed.\n${skrypt}")
  hyk_script_test(hyk_script_pon_tysiac_pol_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_BINARY_DIR}/pon_tysiac_pol_${nazwa}.txt
    ARGS ${argumenty}
    BEFORE sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_Wyrazenie, DPE_Oblicz) SELECT ${definicja}, 2000 + i, 2000 + i, 2000 + i, 1, 1, 'Pole ' || i, '''tekst pola ' || i || '''', 1 FROM n"
    AFTER sql "${zapytanie}"
    EXPECT "! [1002] Nieoczekiwana wartość: Ilość pól deklaracji przekracza 1000. Init"
           "${wynik}"
    UNEXPECTED "?p2001" "[8357]" "[E]")
endforeach()
