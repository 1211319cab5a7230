# An intra-EU document whose contractor has no EU country code. The register import warns of it by
# line and contractor (a purchase of the README's import_wnt.dane from ŁĄCZNIK, NIP 7251804372, and
# a supply to a German buyer typed 811907980 without DE), not of the domestic purchase or of the
# supply to the buyer whose NIP carries DE; it says where the VAT-UE reads the code, as the VAT-UE does.
foreach(przypadek IN ITEMS
    "wnt|import_wnt.txt|Wiersz 1: zakup WNT 1/10/2026 to transakcja wewnątrzwspólnotowa (rodzaj transakcji 11), a kontrahent ŁĄCZNIK nie ma kodu kraju UE (NIP 7251804372 bez prefiksu kraju)"
    "wdt|import_wdt_bez_prefiksu.txt|Wiersz 1: sprzedaż 23/FS/WDT to transakcja wewnątrzwspólnotowa (rodzaj transakcji 6), a kontrahent KUNDEOHNE nie ma kodu kraju UE (NIP 811907980 bez prefiksu kraju)")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa skrypt ostrzezenie)
  hyk_script_test(hyk_script_kraj_pozycji_ue_import_${nazwa}
    EXPORT LISTAREJESTRVAT
    SCRIPT ${skrypt}
    RUN_IN ${CMAKE_SOURCE_DIR}
    ARGS 0 0 0
    NEWDB init
    EXPECT "[W] ${ostrzezenie}" "informacja VAT-UE nie przyjmie jego pozycji bez kodu kraju: trzeba go podać w adresie kontrahenta, który wskazują jego dokumenty (KnA_NipPrefiks w HYK.KntAdresy, nie tylko na karcie)."
    UNEXPECTED "Wiersz 2: zakup FV 2/WNT to transakcja" "sprzedaż 22/FS/WDT to transakcja")
endforeach()

# Both files imported into an empty company, a new VAT-UE (5) of October 2026 computed: the
# computation lists each position without a country code, with its contractor and document, and
# says where the code is read (the address the documents name, not only the card), and the
# acceptance is refused with the same positions: the declaration is saved in "Bufor" with the
# positions as computed. Once the code is where the message and the README say (the documents'
# address: the README's statement, the card left as it was), that declaration computed again is
# accepted, its positions with their codes.
set(hyk_kraj_pozycji_import
    --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_wnt.txt" LISTAREJESTRVAT 0 0 0
    && --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_wdt_bez_prefiksu.txt" LISTAREJESTRVAT 0 0 0)
set(hyk_kraj_pozycji_kart
    && sql "UPDATE HYK.KntAdresy SET KnA_NipPrefiks = 'DE' WHERE KnA_Akronim = 'KUNDEOHNE'"
    && sql "UPDATE HYK.KntAdresy SET KnA_NipPrefiks = 'CZ' WHERE KnA_Akronim = 'ŁĄCZNIK'")
set(hyk_kraj_pozycji_rada "podaj kod kraju (prefiks NIP) w adresie kontrahenta, który wskazują jego dokumenty (KnA_NipPrefiks w HYK.KntAdresy, nie tylko na karcie), i przelicz informację")
set(hyk_kraj_pozycji_odczyt "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7686 UNION ALL SELECT * FROM (SELECT 'pozycja [' || POE_Nazwa || '] ' || POE_Opis || ' ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp BETWEEN 1000 AND 15999 ORDER BY POE_GIDLp)")
set(hyk_kraj_pozycji_tekst "Informacja VAT-UE: pozycje bez kodu kraju kontrahenta: NIP 811907980 (KUNDEOHNE: 23/FS/WDT)")
hyk_script_test(hyk_script_kraj_pozycji_ue_odmowa
  EXPORT VAT_UE_5
  ARGS --request 1 17
  NEWDB init
  RUN_IN ${CMAKE_SOURCE_DIR}
  BEFORE ${hyk_kraj_pozycji_import}
  SCRIPT kraj_pozycji_ue.txt
  AFTER sql "${hyk_kraj_pozycji_odczyt}"
  EXPECT "> press ?PrzeliczButton"
         "${hyk_kraj_pozycji_tekst}"
         "NIP 7251804372 (ŁĄCZNIK: WNT 1/10/2026)."
         "Podaj kod kraju (prefiks NIP) w adresie kontrahenta, który wskazują jego dokumenty (KnA_NipPrefiks w HYK.KntAdresy, nie tylko na karcie), i przelicz informację"
         "> select ?sStatus Zaakceptowana"
         "${hyk_kraj_pozycji_tekst}"
         "NIP 7251804372 (ŁĄCZNIK: WNT 1/10/2026)."
         "Informacji VAT-UE bez kodu kraju nie można zaakceptować: ${hyk_kraj_pozycji_rada}."
         "> press ?Cli_Zapisz"
         "status 0"
         "pozycja [] 811907980 1000.00"
         "pozycja [DE] 811907980 1000.00"
         "pozycja [] 7251804372 100.00"
  UNEXPECTED "[8090]" "status 1" "KUNDEWDT: 22/FS/WDT")
hyk_script_test(hyk_script_kraj_pozycji_ue_z_krajem
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  NEWDB init
  RUN_IN ${CMAKE_SOURCE_DIR}
  BEFORE ${hyk_kraj_pozycji_import}
         && --script "${CMAKE_SOURCE_DIR}/shell/scripts/kraj_pozycji_ue.txt" VAT_UE_5 --request 1 17
         ${hyk_kraj_pozycji_kart}
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Status = 0"
  SCRIPT kraj_pozycji_ue_ponownie.txt
  AFTER sql "${hyk_kraj_pozycji_odczyt}"
  EXPECT "> press ?Cli_Zapisz"
         "status 1"
         "pozycja [DE] 811907980 1000.00"
         "pozycja [DE] 811907980 1000.00"
         "pozycja [CZ] 7251804372 100.00"
  UNEXPECTED "[8090]" "bez kodu kraju" "pozycja []")

# The VAT-UE (5) left in "Bufor" with positions without their country code is not exported: the
# schema gate refuses the empty country codes of the supply's and the acquisition's positions, and
# nothing is written. (It holds once the gate covers the VAT-UE versions.)
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_script_kraj_pozycji_ue_bramka.txt
     "answer ${CMAKE_BINARY_DIR}/tests/hyk_script_kraj_pozycji_ue_bramka/vatue.xml\n")
hyk_script_test(hyk_script_kraj_pozycji_ue_bramka
  EXPORT EKSPORTXMLVAT7
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_script_kraj_pozycji_ue_bramka.txt
  NEWDB init
  RUN_IN ${CMAKE_SOURCE_DIR}
  BEFORE ${hyk_kraj_pozycji_import}
         && --script "${CMAKE_SOURCE_DIR}/shell/scripts/kraj_pozycji_ue.txt" VAT_UE_5 --request 1 17
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Status = 0"
  ARGS @ID@ 0
  RC 1
  LISTFILES
  EXPECT "[E] Niezgodność ze schematem: Element P_Da (Deklaracja/PozycjeSzczegolowe/Grupa1/P_Da), wartość \"\": "
         "[E] Niezgodność ze schematem: Element P_Na (Deklaracja/PozycjeSzczegolowe/Grupa2/P_Na), wartość \"\": "
         "[E] Podczas eksportu wystąpiły błędy, plik nie został zapisany."
  UNEXPECTED "plik vatue.xml" "Zapisano plik")
