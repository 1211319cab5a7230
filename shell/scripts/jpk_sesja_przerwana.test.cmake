# A JPK_V7M's computation stores its rows and the boxes computed from them together: a session
# that ends after "Przelicz" and before the save (its window refusing "close" with [102], or the
# process killed), after a sale of 11/2026 was imported through the register window, leaves the
# new computation whole, so a new session's acceptance without "Przelicz" takes it and its file
# declares the four rows it carries (P_10 2561, P_20 5920, the tax 5952.2; before, the boxes of the run
# before stayed beside the new rows: 2500 and 5805.2 under four rows).
set(jpk_sesja_przerwana_status "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9030")
foreach(tryb IN ITEMS close kill)
  hyk_script_test(hyk_jpk_sesja_przerwana_${tryb}
    RUNNER jpk_sesja_przerwana.sh
    ARGS ${tryb} ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt "" "${jpk_sesja_przerwana_status}" @EXPECT@ @UNEXPECTED@
    EXPECT "== acceptance ==" "== export ==" "file written" "SprzedazWiersz 4" "<P_10>2561" "<P_20>5920"
           "<LiczbaWierszySprzedazy>4" "<PodatekNalezny>5952.2" "status 1"
    UNEXPECTED "[2861]" "[30415]" "no file" "status 0")
endforeach()
# "Przelicz" whose lists' rows the database refuses (a trigger, as a full disk would) stores no row
# of that computation: the rows and boxes stored before stay together, and the file is theirs.
hyk_script_test(hyk_jpk_sesja_przerwana_odmowa
  RUNNER jpk_sesja_przerwana.sh
  ARGS odmowa ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt "" "${jpk_sesja_przerwana_status}" @EXPECT@ @UNEXPECTED@
  EXPECT "== first session ==" "[1011]" "odmowa zapisu" "== acceptance ==" "== export ==" "file written"
         "SprzedazWiersz 3" "<P_10>2500" "<LiczbaWierszySprzedazy>3" "<PodatekNalezny>5805.2" "status 1"
  UNEXPECTED "[2861]" "[30415]" "no file" "status 0")
# A box changed by SQL after the save (P_51 1 against 5053) is neither accepted nor exported: the
# stored boxes are held against what the stored rows and boxes give, and the refusal names it.
hyk_script_test(hyk_jpk_sesja_przerwana_sql
  RUNNER jpk_sesja_przerwana.sh
  ARGS sql ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt "UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 551|UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9030" "${jpk_sesja_przerwana_status}" @EXPECT@ @UNEXPECTED@
  EXPECT "== acceptance =="
         "[2861] Pozycja P_51 \"Pole P_51\" (1) nie jest sumą pozycji, z których się składa (5053). Przelicz deklarację przed jej akceptacją. Deklaracja nie zostanie zaakceptowana."
         "== export =="
         "[30415] Błąd eksportu: Pozycja P_51 \"Pole P_51\" (1) nie jest sumą pozycji, z których się składa (5053). Przelicz deklarację przed jej akceptacją. Plik nie został zapisany."
         "no file"
         "status 0"
  UNEXPECTED "file written" "status 1")
