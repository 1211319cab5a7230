# The overpayment of advances on the demo's VAT-7D (2) in "Bufor" (2010, fourth quarter): the paid
# advances (1000 + 1200, basis "Innych") exceed the tax to pay, so nothing is left to pay and the
# rest is an overpayment (box 62 = 59 + 60 - 58). Credited ("1. tak"), box 64 first takes the whole
# overpayment (shown), takes no more than it, keeps a smaller typed part, the request to credit is
# "1" and the NAD-ZP annex is written under the declaration (7713, tax kind 22, version 2) with the
# credited part as its item 11 at position 8; not credited ("2. nie"), box 64 is closed and 0, the
# request is "2" and no NAD-ZP annex is written. Accepted with the part credited, the declaration pays
# nothing of its tax (box 61 is 0) and gets one refund line for the uncredited rest of the
# overpayment (box 62 - box 64), line 1, due on the 25th of the month after the quarter, with the
# overpayment's description.
# Each case: name|option chosen.
set(_zaliczki "SELECT 'wplacone/do zaplaty/nadplata/zaliczona ' || printf('%.2f/%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 171 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 173 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 174 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 175 THEN E.POE_KwotaL END)) || ' nadplata = 59 + 60 - 58: ' || CASE WHEN SUM(CASE WHEN E.POE_GIDLp = 174 THEN E.POE_KwotaL END) = SUM(CASE WHEN E.POE_GIDLp IN (171, 172) THEN E.POE_KwotaL WHEN E.POE_GIDLp = 94 THEN -E.POE_KwotaL END) THEN 'tak' ELSE 'nie' END || ' wniosek ' || MAX(CASE WHEN E.POE_GIDLp = 136 THEN trim(E.POE_Opis) END) || ' NAD-ZP ' || (SELECT COUNT(*) FROM HYK.PodNag Z WHERE Z.PON_Glowna = @ID@ AND Z.PON_GIDTyp = 7713) FROM HYK.PodElem E WHERE E.POE_GIDTyp = 7712 AND E.POE_GIDNumer = @ID@")
set(_nadzp "SELECT 'NAD-ZP ' || Z.PON_TypPodatku || '/' || Z.PON_Wersja || ' pozycja 10 przy ' || MAX(CASE WHEN E.POE_GIDLp = 10 THEN E.POE_Pozycja END) || ' pozycja 11 przy ' || MAX(CASE WHEN E.POE_GIDLp = 11 THEN E.POE_Pozycja END) || ' ' || MAX(CASE WHEN E.POE_GIDLp = 11 THEN E.POE_Nazwa END) || ' = zaliczona: ' || CASE WHEN MAX(CASE WHEN E.POE_GIDLp = 11 THEN E.POE_KwotaL END) = (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 7712 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 175) THEN 'tak' ELSE 'nie' END FROM HYK.PodNag Z JOIN HYK.PodElem E ON E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer WHERE Z.PON_Glowna = @ID@ AND Z.PON_GIDTyp = 7713 GROUP BY Z.PON_GIDNumer")
set(_platnosci "SELECT * FROM (SELECT 'platnosc ' || TRP_GIDLp || ' rodzaj ' || TRP_Typ || ' ' || strftime('%Y-%m-%d', date(TRP_Termin - 36163 + 2415021)) || ' ' || printf('%.2f', TRP_Kwota) || ' ' || TRP_Opis FROM HYK.TraPlat WHERE TRP_GIDTyp = 7712 AND TRP_GIDNumer = @ID@ ORDER BY TRP_GIDLp) UNION ALL SELECT 'platnosci: ' || COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = 7712 AND TRP_GIDNumer = @ID@")
foreach(przypadek IN ITEMS "tak|1" "nie|2" "zaakceptowana|1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 OPCJA)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7d_2_nadplata_${nazwa}.txt)
  if(nazwa STREQUAL "tak")
    set(WPIS "type ?VAT7:Liczba_175 1000")
  elseif(nazwa STREQUAL "zaakceptowana")
    # The NAD-ZP annex's justification (its box 9) typed first: a file without it is not filed.
    set(WPIS "type ?VAT7:Liczba_175 1000\nselect ?CurrentTab 11\ntype ?NadZP:TrescUzasadnienia Nadpłata zaliczek.\nselect ?CurrentTab 1\nselect ?sStatus Zaakceptowana")
  else()
    set(WPIS "# box 64 stays closed")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7d_2_nadplata.txt ${skrypt} @ONLY)
  set(platnosci "platnosci: 0")
  if(nazwa STREQUAL "zaakceptowana")
    set(ekran "?VAT7:Liczba_175 spin = 1267.00  ")
    set(oczekiwane "/1000.00 nadplata = 59 + 60 - 58: tak wniosek 1 NAD-ZP 1")
    set(platnosci "platnosc 1 rodzaj 2 2011-01-25 267.00 Płatność wynikająca z różnicy wartości pozycji 59 i 61 deklaracji VAT-7D" "platnosci: 1")
  elseif(nazwa STREQUAL "tak")
    set(ekran "?VAT7:Liczba_175 spin = 1267.00  ")
    set(oczekiwane "/1000.00 nadplata = 59 + 60 - 58: tak wniosek 1 NAD-ZP 1" "NAD-ZP 22/2 pozycja 10 przy 109 pozycja 11 przy 8 Kwota nadpłaty = zaliczona: tak")
  else()
    set(ekran "?VAT7:Liczba_175 spin = 0.00 (disabled)")
    set(oczekiwane "/0.00 nadplata = 59 + 60 - 58: tak wniosek 2 NAD-ZP 0")
  endif()
  hyk_script_test(hyk_script_vat7d_2_nadplata_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 2 AND PON_Glowna = 0 AND PON_Status = 0"
    AFTER sql "${_zaliczki} UNION ALL ${_nadzp} UNION ALL ${_platnosci}"
    EXPECT ${ekran} "wplacone/do zaplaty/nadplata/zaliczona 2200.00/0.00/1267.00" ${oczekiwane} ${platnosci}
    UNEXPECTED "[E]"
               "does not take")
endforeach()
