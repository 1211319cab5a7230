# A company whose database an older build made (definicje_starsze.sh): the shipped definitions its
# user has not changed take the current text when it opens, so its files are a fresh database's
# for the same steps; the declarations it accepted keep their stored values; a definition the user
# changed is kept, the user is told once how to take the new one, and the README's command takes it.
set(hyk_definicje_starsze ${CMAKE_SOURCE_DIR}/shell/scripts/definicje_0a421cfc)
hyk_script_test(hyk_definicje_starsze_demo
  RUNNER definicje_starsze.sh
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ demo
  EXPECT "przyjeta <P_33>3000" "przyjeta <P_38>5805" "przyjeta <P_51>5053"
         "przyjete bez zmian"
         "== zmieniona-po-zlozeniu" "rc 1" "nie jest sumą pozycji" "Plik nie został zapisany."
         "starsza <P_33>3000" "starsza <P_38>8805" "starsza <P_51>8053"
         "pliki zgodne: JPK_V7M 9030"
         "definicje zgodne"
  UNEXPECTED "PrzyjmijDefinicje" "pliki rozne" "definicje rozne" "przyjete zmienione")
hyk_script_test(hyk_definicje_starsze_init
  RUNNER definicje_starsze.sh
  NEWDB none
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ init
  EXPECT "starsza <P_33>3000" "starsza <P_38>3000" "starsza <P_51>3000"
         "pliki zgodne: JPK_V7M of a new company"
         "definicje zgodne"
  UNEXPECTED "PrzyjmijDefinicje" "pliki rozne" "definicje rozne")
hyk_script_test(hyk_definicje_starsze_zmieniona
  RUNNER definicje_starsze.sh
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ zmieniona
  EXPECT "== otwarcie1"
         "Program dostarcza nowszą treść definicji JPK_V7M (1), ale definicję w tej bazie zmieniono, więc zostaje bez zmian. Nową treść przyjmuje (zmiany w definicji przepadną) polecenie: hyk --db @DB@ PrzyjmijDefinicje JPK_V7M 1"
         "P_38: PoleZmiennej(1013,'P_38','')"
         "JPK_V7K: PoleZmiennej(1018,'P_38','')"
         "== nieznana" "rc 1" "Program nie dostarcza definicji VAT-7 (20); dostarcza: DEMO-VAT (1), DEMO-ZAL (1), JPK_V7M (1), JPK_V7K (1), CIT-8 (23), CIT-8/O (10), PIT-4R (3), ORD-ZU PIT-4R (2), PIT-8AR (1), ORD-ZU PIT-8AR (2)."
         "== przyjecie" "rc 0"
         "Definicja JPK_V7M (1) ma teraz treść, którą dostarcza program."
         "P_10: Pole P_10"
         "zgloszenia: otwarcie1 1, otwarcie2 0, przyjecie 0, otwarcie3 0,"
         "przyjete bez zmian"
         "starsza <P_38>8805" "starsza <P_51>8053"
         "pliki zgodne: JPK_V7M 9030"
         "definicje zgodne"
  UNEXPECTED "pliki rozne" "definicje rozne" "przyjete zmienione")
# A shipped definition its user deleted in a database an older build made (no record of what the
# program wrote) comes back at the first opening, and the user is told; deleted again after that,
# it stays away and nothing more is said.
hyk_script_test(hyk_definicje_starsze_usunieta
  RUNNER definicje_starsze.sh
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ usunieta
  EXPECT "== otwarcie1"
         "Program dodał do tej bazy definicję JPK_V7M (1), której w niej nie było (baza sprzed tej definicji albo definicję usunięto). Jeśli ma jej nie być, usuń ją w liście definicji deklaracji (DPNLISTA): program nie doda jej ponownie."
         "JPK_V7M (1): 1"
         "== otwarcie2" "JPK_V7M (1): 1"
         "== otwarcie3" "JPK_V7M (1): 0"
         "zgloszenia: otwarcie1 1, otwarcie2 0, usuniecie 0, otwarcie3 0,")
# The seal of the older sample's 9030, filed with the earlier text: it covers what the file is made
# of and nothing the program stores after filing. The receipt fetched from the JPK list (row 802)
# keeps the filed file; a list row changed since is refused by the export (30415 naming P_20); taken
# back to "Bufor" the seal ends, and the acceptance with its rows beside the boxes of the computation
# before (as a failed or killed "Przelicz" leaves them) is refused (2861) and leaves it in "Bufor";
# a declaration whose rows already disagreed with its control sums is never sealed. A seal the build
# before this one wrote (the digest of the items alone) is kept where the rows agree with the
# control sums, and ends where a row changed since.
hyk_script_test(hyk_definicje_starsze_oslona
  RUNNER definicje_starsze.sh
  GATEWAY
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ oslona @GATEWAY@
  EXPECT "otwarcie: pieczec 1, status 1"
         "niezgodna: pieczec 0, status 1"
         "== niezgodna-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_20 \"Pole P_20\" (5805) nie jest sumą pozycji, z których się składa (12805)."
         "> press ?ButtonGetUPO" "upo: 801=REF-1 802=404"
         "== upo-plik" "rc 0" "wyslana <P_38>5805" "wyslana <PodatekNalezny>5805.2"
         "== wiersz-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_20 \"Pole P_20\" (5805) nie jest sumą pozycji, z których się składa (12805)."
         "stara: pieczec 1, status 1" "== stara-plik" "rc 0" "stara <P_38>5805"
         "stara-wiersz: pieczec 0, status 1" "== stara-wiersz-plik" "rc 1" "[30415]"
         "bufor: pieczec 0, status 0"
         "> select ?sStatus Zaakceptowana"
         "[2861] Pozycja P_20 \"Pole P_20\" (5805) nie jest sumą pozycji, z których się składa (12805). Przelicz deklarację przed jej akceptacją. Deklaracja nie zostanie zaakceptowana."
         "akceptacja: pieczec 0, status 0"
  UNEXPECTED "[1012]")
# PrzyjmijDefinicje of the text a fresh sample already holds seals nothing: a box or a list row of the
# accepted 9030 changed by another program is refused by the export as before the command.
hyk_script_test(hyk_definicje_przyjecie_bez_zmiany
  RUNNER definicje_starsze.sh
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ przyjecie
  EXPECT "== pole-przyjecie" "rc 0" "pole: pieczec 0, status 1"
         "== pole-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_51 \"Pole P_51\" (1) nie jest sumą pozycji, z których się składa (5053)."
         "== wiersz-przyjecie" "rc 0" "wiersz: pieczec 0, status 1"
         "== wiersz-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_20 \"Pole P_20\" (5805) nie jest sumą pozycji, z których się składa (12805).")
hyk_script_test(hyk_definicje_przyjecie_bez_zmiany_kwartal
  RUNNER definicje_starsze.sh
  NEWDB none
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ kwartal
  EXPECT "JPK_V7K zaakceptowany: 1"
         "== v7k-przyjecie" "rc 0" "Definicja JPK_V7K (1) ma teraz treść, którą dostarcza program."
         "pieczec 0"
         "== v7k-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_20 \"Pole P_20\" (115) nie jest sumą pozycji, z których się składa (215)."
  UNEXPECTED "JPK_V7K zaakceptowany: brak")
# Boxes of the older sample's 9030 changed by another program before its first opening: a total
# its text computes otherwise (P_51 1 beside 5053), or a register box its rows give otherwise
# (P_20 9999 beside 5805), leaves it unsealed and the export refuses it.
hyk_script_test(hyk_definicje_starsze_sprzeczna
  RUNNER definicje_starsze.sh
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ sprzeczna
  EXPECT "suma: pieczec 0, status 1"
         "== suma-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_51 \"Pole P_51\" (1) nie jest sumą pozycji, z których się składa (5053)."
         "rejestr: pieczec 0, status 1"
         "== rejestr-eksport" "[30415] Błąd eksportu: Pozycja P_20 \"Pole P_20\" (9999) nie jest sumą pozycji, z których się składa (5805).")
# A shipped list column re-tagged (K_10 as K_11): the older database's first opening says so as
# for a field; in a current database the export refuses P_10 beside cells written under K_11, and
# "Przelicz" makes the box the cells' tag names.
hyk_script_test(hyk_definicje_kolumna
  RUNNER definicje_starsze.sh
  ARGS ${hyk_definicje_starsze} @EXPECT@ @UNEXPECTED@ kolumna
  EXPECT "== otwarcie" "[8102] Program dostarcza nowszą treść definicji JPK_V7M (1)"
         "== kolumna-eksport" "rc 1" "[30415] Błąd eksportu: Pozycja P_10 \"Pole P_10\" (2500) nie jest sumą pozycji, z których się składa (0)."
         "== kolumna-plik" "rc 0" "kolumna <P_11>2500" "kolumna <K_11>2500"
  UNEXPECTED "kolumna <P_10>" "kolumna <K_10>")
