# "Wyślij do MF" of a PIT-4R: the sending window generates the official file the list's XML export
# writes (EKSPORTXMLDEKLDEF), checked by its schema, ready to be signed and sent through the same
# gateway. The demo's database with an accepted PIT-4R (3) of 2026 (97002) of its payer.
set(wysylanie_pit_naglowek
  "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Wersja, PON_Korekta, PON_DPNID, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 97002, 207, 2026, 0, 1, 1, 3, 0, 610, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = 9023")
set(wysylanie_pit_pola
  "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT PON_GIDTyp, PON_GIDFirma, 97002, lp, 207, 2026, opis, kwota, 1 FROM HYK.PodNag, (SELECT 1 AS lp, '5260001246' AS opis, 0 AS kwota UNION ALL SELECT 6, '', 1 UNION ALL SELECT 7, '', 1 UNION ALL SELECT 8, 'Firma', 0 UNION ALL SELECT 9, 'Polska', 0 UNION ALL SELECT 10, 'mazowieckie', 0 UNION ALL SELECT 11, 'Warszawa', 0 UNION ALL SELECT 12, 'Warszawa', 0 UNION ALL SELECT 14, '1', 0 UNION ALL SELECT 16, 'Warszawa', 0 UNION ALL SELECT 17, '00-001', 0 UNION ALL SELECT 18, 'Warszawa', 0 UNION ALL SELECT 19, '', 1000 UNION ALL SELECT 701, '146893016', 0) WHERE PON_GIDNumer = 97002")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/wysylanie_pit.txt "press ?GenerujXML\nshow\nclose\n")
hyk_script_test(hyk_wysylanie_pit4r
  EXPORT Wysylanie_eDeklaracji
  ARGS 97002
  BEFORE sql "${wysylanie_pit_naglowek}" && sql "${wysylanie_pit_pola}"
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/wysylanie_pit.txt
  EXPECT "> press ?GenerujXML" "KodFormularza kodSystemowy=\"PIT-4R (3)\"" "?Wyslij button \"Wyślij\""
  UNEXPECTED "[E]" "[1002]" "Nieprawidłowa nazwa elementu")
