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
