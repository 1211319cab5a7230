# The summaries' rules met where the user meets them: a VAT number kept as the card and the file
# have it, one position per key, and no declaration of a period before its form's file begins.

# The register import keeps a buyer's VAT number as the card and the summaries have it: blanks and
# hyphens out, letters upper case, and Greece's prefix EL taken as its EU country, on the card and
# on its address.
hyk_script_test(hyk_script_numery_ue_import
  EXPORT LISTAREJESTRVAT
  SCRIPT import_numery_ue.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  ARGS 0 0 0
  AFTER sql "SELECT 'karta ' || KNT_Akronim || ' [' || KNT_NipPrefiks || '] [' || KNT_NipE || '] adres [' || KNA_NipPrefiks || '] [' || KNA_NipE || ']' FROM HYK.KntKarty JOIN HYK.KntAdresy ON KNA_GIDNumer = KNT_KnANumer WHERE KNT_Akronim LIKE 'KUNDE%' ORDER BY KNT_Akronim"
  EXPECT "Zaimportowano dokumentów: 3."
         "karta KUNDEAT [AT] [U12345678] adres [AT] [U12345678]"
         "karta KUNDEDE [DE] [811907980] adres [DE] [811907980]"
         "karta KUNDEEL [EL] [094259216] adres [EL] [094259216]"
  UNEXPECTED "nie ma kodu kraju UE" "[E]")

# One buyer on two cards, one of them keeping its number with a blank before it (" 811907980", as
# a card typed by hand may): the VAT-UE (5) of October 2026 computed from their supplies (1000 and
# 500) reports one supply of 1500, not two supplies of one key.
hyk_script_test(hyk_script_numery_ue_dwie_karty
  EXPORT EKSPORTXMLVAT7
  NEWDB init
  RUN_IN ${CMAKE_SOURCE_DIR}
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_dwie_karty.txt" LISTAREJESTRVAT 0 0 0
         && sql "UPDATE HYK.KntKarty SET KNT_NipE = ' 811907980', KNT_Nip = ' 811907980' WHERE KNT_Akronim = 'KUNDEB'"
         && sql "UPDATE HYK.KntAdresy SET KNA_NipE = ' 811907980', KNA_Nip = ' 811907980' WHERE KNA_Akronim = 'KUNDEB'"
         && --script "${CMAKE_SOURCE_DIR}/shell/scripts/kraj_pozycji_ue.txt" VAT_UE_5 --request 1 17
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686"
  ARGS --podnag @ID@ @ID@ 1
  EXPECT "<Grupa1>" "<P_Da>DE</P_Da>" "<P_Db>811907980</P_Db>" "<P_Dc>1500</P_Dc>" "</PozycjeSzczegolowe>"
         "Plik został prawidłowo wygenerowany."
  UNEXPECTED "<P_Dc>1000</P_Dc>" "<P_Dc>500</P_Dc>" "[E]")

# A second call-off stock position for MUELLER on the demo's VAT-UE (5) of October 2026, of the
# same key as its first (no replaced contractor, no return): the position editor refuses its save,
# naming the position, and the declaration keeps its one position.
hyk_script_test(hyk_script_ue5_cos_powtorzona
  EXPORT VAT_UE_5
  SCRIPT ue5_cos_powtorzona.txt
  ARGS --podnag 9022 --request 2 17
  AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDNumer = 9022 AND POE_GIDLp >= 16001"
  EXPECT "[30522] Ta pozycja już jest w informacji: kontrahent DE 814562397, bez zwrotu towarów."
         "pozycje 16001 MUELLER"
  UNEXPECTED "16002")

# A new VAT-UE (5) typed for June 2019, before the first year of its form's file: the form hands it
# on to the VAT-UE (4), which files 2019 (it answers 6), and no declaration of 2019 is stored.
hyk_script_test(hyk_script_ue5_przed_wersja
  EXPORT VAT_UE_5
  SCRIPT ue5_przed_wersja.txt
  ARGS --request 1 17
  AFTER sql "SELECT 'w roku 2019: ' || count(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2019"
  EXPECT "result: 6"
         "w roku 2019: 0"
  UNEXPECTED "hyk:")

# The demo's VAT-UE (5) moved to June 2019 in the database: its export writes no file and ends with
# status 1, the schema's first year named, and never says the file was saved.
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_script_ue5_eksport_przed_wersja.txt
     "answer ${CMAKE_BINARY_DIR}/tests/hyk_script_ue5_eksport_przed_wersja/vatue.xml\n")
hyk_script_test(hyk_script_ue5_eksport_przed_wersja
  EXPORT EKSPORTXMLVAT7
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_script_ue5_eksport_przed_wersja.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2019, PON_Miesiac = 6 WHERE PON_GIDNumer = 9022"
  ARGS 9022 0
  RC 1
  LISTFILES
  EXPECT "[E] Nie można utworzyć pliku dla deklaracji sprzed 2020 roku."
         "[E] Niezgodność ze schematem: Element Rok (Deklaracja/Naglowek/Rok), wartość \"2019\": "
         "minInclusive"
         "[E] Podczas eksportu wystąpiły błędy, plik nie został zapisany."
  UNEXPECTED "plik vatue.xml" "Zapisano plik")

# The same rule on the VAT-27 forms: a VAT-27 (2) in "Bufor" of May 2016, a year before its form's
# file begins (2017), changed and saved: the save is refused and writes none of its rows.
hyk_vat27_kopia(hyk_vat27_2016 77011 26 2016 5 3 0)
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat27_przed_wersja.txt
                 "select ?CurrentTab 5\ntype ?TelefonKontaktowy 601202303\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_script_vat27_przed_wersja
  EXPORT VAT_27_2
  ARGS --podnag 77011 --request 2 26
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat27_przed_wersja.txt
  BEFORE sql "${hyk_vat27_2016}"
  AFTER sql "SELECT 'wierszy ' || count(*) FROM HYK.PodElem WHERE POE_GIDNumer = 77011"
  EXPECT "> press ?Cli_Zapisz"
         "[2862] Informacja VAT-27 (2) obejmuje okresy od 2017 roku: deklaracji za 2016 rok nie można zapisać."
         "wierszy 0")
