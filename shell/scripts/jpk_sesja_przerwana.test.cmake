# A JPK_V7M whose stored boxes are not what its stored rows and boxes give is neither accepted nor
# exported, whatever its file's schema says: the refusal names the first such box. The rows of a
# sale imported through the register window after the JPK was computed, stored by "Przelicz" in a
# session that then ended before the save (its window refusing "close" with [102], or the process
# killed), disagree with the boxes stored before (P_10 2500 against the rows' 2561); a box of the
# declaration part's totals set by SQL (P_51 1 against 5053) likewise. A new session's acceptance
# without "Przelicz" is refused and leaves the JPK in "Bufor"; the export writes no file.
set(jpk_sesja_przerwana_status "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9030")
foreach(przypadek IN ITEMS
    "close|-|P_10 \"Pole P_10\" (2500) nie jest sumą pozycji, z których się składa (2561)"
    "kill|-|P_10 \"Pole P_10\" (2500) nie jest sumą pozycji, z których się składa (2561)"
    "sql|UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDNumer = 9030 AND POE_GIDLp = 551@UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9030|P_51 \"Pole P_51\" (1) nie jest sumą pozycji, z których się składa (5053)")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek tryb zmiany pole)
  string(REPLACE "@" "|" zmiany "${zmiany}")
  hyk_script_test(hyk_jpk_sesja_przerwana_${tryb}
    RUNNER jpk_sesja_przerwana.sh
    ARGS ${tryb} ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt "${zmiany}" "${jpk_sesja_przerwana_status}" @EXPECT@ @UNEXPECTED@
    EXPECT "== acceptance =="
           "[2861] Pozycja ${pole}. Przelicz deklarację przed jej akceptacją. Deklaracja nie zostanie zaakceptowana."
           "== export =="
           "[30415] Błąd eksportu: Pozycja ${pole}. Przelicz deklarację przed jej akceptacją. Plik nie został zapisany."
           "no file"
           "status 0"
    UNEXPECTED "file written" "status 1")
endforeach()
