# A refused status step leaves the window as it was: the box typed before it stays typed, the row's
# watch stays this window's (no [1012] as if another user had saved), a second status change is
# judged afresh (refused again, or taken once the user mended the field or answered "Tak"), and the
# save stores what was typed. One row a kind of window: the declaration editor (the CIT-8 refused
# for its blank REGON, the JPK_V7 for a company name without its comma, a user-defined DEMO-VAT
# whose payment line is partly settled), the payroll editor (a save whose payment line the
# database refuses, then another amount), the summaries (the question of a period not ended
# answered "Nie", then "Tak") and the VAT-7 family (the question of the notice without its
# correction documents, another return of the period).
#
# Rows "NAME|PROCEDURE AND ARGUMENTS|BEFORE|ID|STEPS|READ BACK|EXPECTED|TRIGGER":
#   BEFORE    hyk runs, separated by "~": an SQL statement, or "--script FILE PROCEDURE ARGS"
#             (FILE relative to shell/scripts)
#   ID        the declaration read back (and @ID@ of the arguments); "max:DPN" the latest one of
#             the user-defined definition DPN
#   STEPS     the window's commands, separated by "^"
#   READ BACK the status, then per entry (separated by ","): "K:N" the amount of item N, "T:N" its
#             text, "U" the remarks, "P" the payment lines (count/left to pay)
#   EXPECTED  texts the output holds in this order, separated by "~"
#   TRIGGER   a statement the sqlite3 program makes the database refuse a write with ("^" for ";"):
#             then the row runs through wyzwalacz_odmowy.sh and takes no BEFORE
set(hyk_odmowa_cit8 "UPDATE HYK.PodNag SET PON_Status = 0, PON_OpeZatNumer = 0 WHERE PON_GIDNumer IN (9023, 9024)~UPDATE HYK.PodElem SET POE_Opis = '' WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 9")
set(hyk_odmowa_cit8_2861 "! [2861] Deklaracja nie zostanie zaakceptowana")
set(hyk_odmowa_cit8_kroki "select ?CurrentTab 2^type ?p40 99000^select ?CurrentTab 1^select ?sStatus Zaakceptowana")
set(hyk_odmowa_vat7_kroki "^type ?VAT7:Liczba_116 500^select ?CurrentTab 1^select ?sStatus Zaakceptowana^select ?sStatus Zaakceptowana^press ?Cli_Zapisz")
set(hyk_odmowa_okres_kroki "select ?CurrentTab 2^type ?sRegon 012345678^select ?CurrentTab 1^select ?sStatus Zaakceptowana^answer Nie^select ?sStatus Zaakceptowana^answer Tak^press ?Cli_Zapisz")
set(hyk_odmowa_okres "? [8098] Okres deklaracji (01/2027) jeszcze się nie zakończył")
set(hyk_odmowa_inna "złożono już deklarację VAT-7 (numer 1, status \"Zaakceptowana\"). Drugiej deklaracji za ten okres nie można złożyć")
set(hyk_odmowa_nazwa "dane firmy: imię w nazwie firmy (FRM_Nazwa")
set(hyk_odmowa_platnosc "! [1002] Nieoczekiwana wartość: Nie udało się dodać płatności.")
set(hyk_odmowa_zd "? [30468] Zawiadomienie VAT-ZD numer 1 ma 1 z 1 pozycji bez dokumentów korekt")
foreach(przypadek IN ITEMS
    "cit8_regon|PONEDYCJA --podnag 9023 --request 2|${hyk_odmowa_cit8}|9023|${hyk_odmowa_cit8_kroki}^select ?CurrentTab 2^type ?p9 146893016^select ?CurrentTab 1^select ?sStatus Zaakceptowana^press ?Cli_Zapisz|K:40,T:9|${hyk_odmowa_cit8_2861}~stan 1 p40=99000.00 p9=146893016|"
    "cit8_bufor_zapis|PONEDYCJA --podnag 9023 --request 2|${hyk_odmowa_cit8}|9023|${hyk_odmowa_cit8_kroki}^press ?Cli_Zapisz|K:40,T:9|${hyk_odmowa_cit8_2861}~stan 0 p40=99000.00 p9=|"
    "cit8_dwa_razy|PONEDYCJA --podnag 9023 --request 2|${hyk_odmowa_cit8}|9023|${hyk_odmowa_cit8_kroki}^select ?sStatus Zaakceptowana^press ?Cli_Zapisz|K:40|${hyk_odmowa_cit8_2861}~${hyk_odmowa_cit8_2861}~stan 0 p40=99000.00|"
    "jpk_nazwa_bez_przecinka|PONEDYCJA --podnag 9030 --request 2|UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9030~UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski Jan', FRM_DataUrodzenia = '1980-05-17' WHERE FRM_Pozycja = 1|9030|press ?PrzeliczButton^type ?PON:Uwagi uwaga jpk^select ?sStatus Zaakceptowana^select ?sStatus Zaakceptowana^press ?Cli_Zapisz|U|${hyk_odmowa_nazwa}~${hyk_odmowa_nazwa}~stan 0 uwagi=uwaga jpk|"
    "demovat_rozliczona|PONEDYCJA --podnag @ID@ --request 2|--script demovat_rejestr.txt PONLISTA 0~UPDATE HYK.TraPlat SET TRP_Pozostaje = 1 WHERE TRP_GIDTyp = 7691 AND TRP_GIDNumer = (SELECT max(PON_GIDNumer) FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = 'DEMO-VAT')|max:DEMO-VAT|type ?PON:Uwagi uwaga moja^select ?sStatus Zatwierdzona^select ?sStatus Zatwierdzona^press ?Cli_Zapisz|U,P|! [8322] Płatność deklaracji została rozliczona~! [8322]~stan 1 uwagi=uwaga moja platnosci=1/1.00|"
    "dekl_pit4|DEKLEDYCJA --podnag 9031 --request 2||9031|type ?PIT4:KWOTA_POBRANYPODATEK 5000^press ?Cli_Zapisz^press ?Cli_Zapisz^type ?PIT4:KWOTA_POBRANYPODATEK 4300^press ?Cli_Zapisz|K:1,P|${hyk_odmowa_platnosc}~${hyk_odmowa_platnosc}~stan 0 p1=4300.00 platnosci=1/4300.00|CREATE TRIGGER odmowa_platnosci BEFORE INSERT ON TraPlat WHEN NEW.TRP_Kwota = 5000 BEGIN SELECT RAISE(ABORT, 'odmowa platnosci')^ END"
    "vatue_5|VAT_7 --podnag 9022 --request 2|UPDATE HYK.PodNag SET PON_Rok = 2027, PON_Miesiac = 1 WHERE PON_GIDNumer = 9022|9022|${hyk_odmowa_okres_kroki}|T:56|${hyk_odmowa_okres}~${hyk_odmowa_okres}~stan 1 p56=012345678|"
    "vatuek_4|VAT_7 --podnag 9105 --request 2|UPDATE HYK.PodNag SET PON_Rok = 2027, PON_Miesiac = 1 WHERE PON_GIDNumer IN (9104, 9105)|9105|${hyk_odmowa_okres_kroki}|T:56|${hyk_odmowa_okres}~${hyk_odmowa_okres}~stan 1 p56=012345678|"
    "vat27_2|VAT_7 --podnag 9018 --request 2|UPDATE HYK.PodNag SET PON_Rok = 2027, PON_Miesiac = 1, PON_Kwartal = 1 WHERE PON_GIDNumer IN (9017, 9018)|9018|${hyk_odmowa_okres_kroki}|T:56|${hyk_odmowa_okres}~${hyk_odmowa_okres}~stan 1 p56=012345678|"
    "vat7_20|VAT_7 --podnag 9009 --request 2||9009|select ?CurrentTab 3^type ?VAT7:Liczba_116 500^select ?CurrentTab 1^select ?sStatus Zaakceptowana^answer Nie^select ?sStatus Zaakceptowana^answer Tak^answer Tak^press ?Cli_Zapisz|K:116|${hyk_odmowa_zd}~${hyk_odmowa_zd}~P_33 JPK 0 wobec poz. 36 VAT-7 (20): 500~stan 1 p116=500.00|"
    "vat7k_14|VAT_7 --podnag 9011 --request 2||9011|select ?CurrentTab 3${hyk_odmowa_vat7_kroki}|K:116|Za okres 2026.III ${hyk_odmowa_inna}~Za okres 2026.III ${hyk_odmowa_inna}~stan 0 p116=500.00|"
    "vat7d_8|VAT_7 --podnag 9015 --request 2|UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9064|9015|select ?CurrentTab 2${hyk_odmowa_vat7_kroki}|K:116|Za okres 2016.IV ${hyk_odmowa_inna}~Za okres 2016.IV ${hyk_odmowa_inna}~stan 0 p116=500.00|")
  hyk_case("${przypadek}" nazwa okno przed id kroki odczyt oczekiwane wyzwalacz)
  string(REPLACE "^" "\n" kroki "${kroki}")
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  string(REPLACE " " ";" okno "${okno}")
  list(POP_FRONT okno procedura)
  # The read-back: the status, then each entry the row names.
  set(id_sql)
  if(id MATCHES "^max:(.*)")
    set(id_sql "SELECT max(PON_GIDNumer) FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = '${CMAKE_MATCH_1}'")
    set(id @ID@)
  endif()
  set(wyrazenie "'stan ' || PON_Status")
  string(REPLACE "," ";" odczyt "${odczyt}")
  foreach(o IN LISTS odczyt)
    if(o MATCHES "^([KT]):([0-9]+)$")
      set(kolumna "printf('%.2f', POE_KwotaL)")
      if(CMAKE_MATCH_1 STREQUAL "T")
        set(kolumna "POE_Opis")
      endif()
      string(APPEND wyrazenie " || ' p${CMAKE_MATCH_2}=' || COALESCE((SELECT ${kolumna} FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = ${CMAKE_MATCH_2}), '')")
    elseif(o STREQUAL "U")
      string(APPEND wyrazenie " || ' uwagi=' || PON_Uwagi")
    elseif(o STREQUAL "P")
      string(APPEND wyrazenie " || ' platnosci=' || (SELECT COUNT(*) || '/' || printf('%.2f', COALESCE(SUM(TRP_Pozostaje), 0)) FROM HYK.TraPlat WHERE TRP_GIDTyp = PON_GIDTyp AND TRP_GIDNumer = PON_GIDNumer)")
    else()
      message(FATAL_ERROR "odmowa_statusu ${nazwa}: read-back ${o}")
    endif()
  endforeach()
  set(stan "SELECT ${wyrazenie} FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/odmowa_statusu_${nazwa}.txt)
  hyk_write_script(${skrypt} "${kroki}\n")
  set(odmowa_bez "[1012]" "refuses to close" "the script stops" "[E]")
  if(wyzwalacz)
    hyk_script_test(hyk_script_odmowa_statusu_${nazwa}
      RUNNER wyzwalacz_odmowy.sh
      ARGS "${wyzwalacz}" ${skrypt} "${stan}" @EXPECT@ @UNEXPECTED@ ${procedura} ${okno}
      EXPECT ${oczekiwane}
      UNEXPECTED ${odmowa_bez})
    continue()
  endif()
  # BEFORE: each hyk run, its arguments (an SQL statement is one).
  set(przygotowanie)
  string(REPLACE "~" ";" przed "${przed}")
  foreach(p IN LISTS przed)
    if(przygotowanie)
      list(APPEND przygotowanie "&&")
    endif()
    if(p MATCHES "^--script ([^ ]+) (.*)$")
      string(REPLACE " " ";" reszta "${CMAKE_MATCH_2}")
      list(APPEND przygotowanie --script ${CMAKE_CURRENT_LIST_DIR}/${CMAKE_MATCH_1} ${reszta})
    else()
      list(APPEND przygotowanie sql "${p}")
    endif()
  endforeach()
  set(z_id)
  if(id_sql)
    set(z_id ID_SQL "${id_sql}")
  endif()
  hyk_script_test(hyk_script_odmowa_statusu_${nazwa}
    EXPORT ${procedura}
    SCRIPT ${skrypt}
    ARGS ${okno}
    BEFORE ${przygotowanie}
    ${z_id}
    AFTER sql "${stan}"
    EXPECT ${oczekiwane}
    UNEXPECTED ${odmowa_bez})
endforeach()
