# The check before a declaration of the older VAT-7 forms leaves "Bufor", where the user meets it:
# the demo's declaration of November (VAT-7 (9) of 2008, VAT-7 (10) of 2009) with something left
# empty, opened, set to "Zaakceptowana" (and saved where that went through), its status read back.
# VAT-7 (9) asks only for the entries of its two box pages and asks for the country also after an
# empty entry; VAT-7 (10) asks for the general tab's office too and stops at the first empty entry.
# A VAT-7 (9) without an office passes its own check, and the save is refused by the file's gate
# (its file names no office), naming the office.
# One row a case, "NAME|VERSION|WHAT IS EMPTIED|COMMANDS|STATUS STORED|EXPECTED|NOT EXPECTED" ("~"
# separates the items of a field):
#   kraj  - the purpose (box 7) holds no choice and the country is blank;
#   urzad - no tax office (the office acronym blank), the input tax raised so that nothing is to pay.
set(bez_celu_i_kraju
    "sql~UPDATE HYK.PodElem SET POE_Opis = '5' WHERE POE_GIDLp = 137 AND POE_GIDNumer = @NR@~&&~sql~UPDATE HYK.PodElem SET POE_Opis = '' WHERE POE_GIDLp = 15 AND POE_GIDNumer = @NR@~&&~sql~UPDATE HYK.Firma SET FRM_Kraj = ''")
set(bez_urzedu
    "sql~UPDATE HYK.PodNag SET PON_USTyp = 0, PON_USFirma = 0, PON_USNumer = 0, PON_USLp = 0 WHERE PON_GIDNumer = @NR@~&&~sql~UPDATE HYK.PodElem SET POE_KwotaL = 3000 WHERE POE_GIDLp = 117 AND POE_GIDNumer = @NR@")
foreach(wiersz IN ITEMS
        "7_9_kraj|10|${bez_celu_i_kraju}|select ?sStatus Zaakceptowana|0|! [8458] Nie wypełniono pola \"Kraj\".~  focus: ?VAT7:Tekst_15|focus: ?VAT7:Liczba_137"
        "7_10_kraj|11|${bez_celu_i_kraju}|select ?sStatus Zaakceptowana|0|  focus: ?VAT7:Liczba_137|[8458]"
        "7_9_urzad|10|${bez_urzedu}|select ?sStatus Zaakceptowana|0|! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: urząd skarbowy deklaracji (przycisk urzędu w nagłówku): brak wartości (znacznik KodUrzedu pliku)|focus: ?sUrzad"
        "7_10_urzad|11|${bez_urzedu}|select ?sStatus Zaakceptowana|0|  focus: ?sUrzad|status 1")
  string(REPLACE "|" ";" pola "${wiersz}")
  list(GET pola 0 nazwa)
  list(GET pola 1 wersja)
  list(GET pola 2 przed)
  list(GET pola 3 polecenia)
  list(GET pola 4 status)
  list(GET pola 5 oczekiwane)
  list(GET pola 6 nieoczekiwane)
  set(nr "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja} AND PON_Miesiac = 11)")
  string(REPLACE "@NR@" "${nr}" przed "${przed}")
  string(REPLACE "~" ";" przed "${przed}")
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/wymagane_pola_${nazwa}.txt "${polecenia}\n")
  hyk_script_test(hyk_script_wymagane_pola_${nazwa}
    EXPORT VAT_7
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/wymagane_pola_${nazwa}.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja} AND PON_Miesiac = 11"
    BEFORE ${przed}
    AFTER sql "SELECT 'status ' || PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDNumer = @ID@) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT ${oczekiwane} "status ${status} platnosci 0"
    UNEXPECTED "${nieoczekiwane}" "[E]" "hyk:")
endforeach()
