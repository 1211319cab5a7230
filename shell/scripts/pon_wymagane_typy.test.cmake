# A required field of each type with a value slot, added to DEMO-VAT (field 11, page 1): a new
# declaration with the field filled in as the user does it is accepted and saved; a drop-down
# list (its value is the text chosen, its number slot stays 0) left without a choice is not, and
# the window says which field it wants, by its label, and goes to it. A drop-down list filled from SQL offers its choices in a new
# declaration also when its computation comes only with "Przelicz" (DPE_Oblicz 2). Rows:
# name|type|when it is computed|the command that fills the field|what is stored (status and the
# field's text or amount).
set(hyk_pon_wymagane_kolumny "DPE_DPNID, DPE_ID, DPE_Lp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_WspX, DPE_WspY, DPE_Szerokosc, DPE_Wysokosc, DPE_WspXPoleNumer, DPE_OpisWspX, DPE_OpisWspY, DPE_OpisSzerokosc, DPE_OpisWysokosc, DPE_OpisWspXPoleNumer, DPE_Wyrazenie, DPE_Oblicz, DPE_Wymagane")
foreach(wiersz IN ITEMS "tekst|1|3|type ?p11 krajowa|1 krajowa"
                        "liczba|2|3|type ?p11 5|1 5"
                        "calkowita|3|3|type ?p11 5|1 5"
                        "procent|4|3|type ?p11 5|1 5"
                        "flaga|5|3|set ?p11 on|1 1"
                        "nip|7|3|type ?p11 5252498634|1 5252498634"
                        "data|8|3|type ?p11 2026-12-01|1 82518"
                        "tekst_wielowierszowy|10|3|type ?p11 krajowa|1 krajowa"
                        "lista_rozwijana|12|3|select ?p11 krajowa|1 krajowa"
                        "lista_rozwijana_liczona_pozniej|12|2|select ?p11 zagraniczna|1 zagraniczna"
                        "lista_rozwijana_pusta|12|3||brak")
  hyk_case("${wiersz}" nazwa typ oblicz polecenie zapisane)
  set(wyrazenie "")
  if(typ EQUAL 12)
    set(wyrazenie "SELECT ''krajowa'' UNION ALL SELECT ''zagraniczna''")
  endif()
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/pon_wymagane_${nazwa}.txt)
  if(zapisane STREQUAL "brak")
    # Refused, the new declaration is abandoned.
    set(koniec "press ?Cli_Anuluj\n")
    set(oczekiwane "> select ?sStatus Zaakceptowana" "! [2861] Nie wypełniono wymaganego pola \"19. Pole wymagane\"." "focus: ?p11" "zapisane	brak")
  else()
    set(koniec "")
    set(oczekiwane "> select ?sStatus Zaakceptowana" "> press ?Cli_Zapisz" "== Deklaracje podatkowe" "zapisane	${zapisane}")
  endif()
  hyk_write_script(${skrypt} "menu wersja 1\nselect ?CurrentTab 2\n${polecenie}\nselect ?CurrentTab 1\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\n${koniec}close\n")
  hyk_script_test(hyk_script_pon_wymagane_${nazwa}
    EXPORT PONLISTA
    SCRIPT ${skrypt}
    ARGS 0
    BEFORE sql "INSERT INTO HYK.DefPodElem (${hyk_pon_wymagane_kolumny}) VALUES (1, 11, 11, 19, ${typ}, 1, 'Pole wymagane', 10, 12, 0, 0, 0, 10, 12, 0, 0, 0, '${wyrazenie}', ${oblicz}, '1')"
        && sql "UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '' WHERE DPN_ID = 1"
    AFTER sql "SELECT 'zapisane', COALESCE((SELECT n.PON_Status || ' ' || CASE WHEN ${typ} IN (1, 7, 10, 12) THEN e.POE_Opis ELSE printf('%d', e.POE_KwotaL) END FROM HYK.PodNag n JOIN HYK.PodElem e ON e.POE_GIDTyp = n.PON_GIDTyp AND e.POE_GIDNumer = n.PON_GIDNumer AND e.POE_GIDLp = 11 WHERE n.PON_GIDTyp = 7691 AND n.PON_DPNID = 1), 'brak')"
    EXPECT "> select ?CurrentTab 2" ${oczekiwane}
    UNEXPECTED "[E]")
endforeach()
