file(READ ${CMAKE_SOURCE_DIR}/shell/scripts/vat27_okno_naglowek.txt hyk_vat27_okno_naglowek)
# The header of an accepted VAT-27 (1) follows its status: the taxpayer kind is disabled and the
# entries of the header tabs are read-only; the NIP, which comes from the company card, is
# disabled in every status. Typing into one is refused, the script stops before its save, and the
# stored items stay the demo's: "NAME|DECLARATION|TAB|COMMAND|REASON".
foreach(przypadek IN ITEMS
        "nazwa|PON_Status = 1|2|type ?NazwaPelna Inna Sp. z o.o.|?NazwaPelna does not take that"
        "rodzaj|PON_Status = 1|2|press ?Option1:Radio2|?Option1:Radio2 is disabled"
        "telefon|PON_Status = 1|5|type ?TelefonKontaktowy 601202303|?TelefonKontaktowy does not take that"
        "nip|PON_Status = 1|2|type ?NIP 1234563218|?NIP is disabled"
        "nip_bufor|PON_Status = 0|2|type ?NIP 1234563218|?NIP is disabled")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 warunek)
  list(GET przypadek 2 zakladka)
  list(GET przypadek 3 polecenie)
  list(GET przypadek 4 powod)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/vat27_okno_naglowek_${nazwa}.txt
       "${hyk_vat27_okno_naglowek}select ?CurrentTab ${zakladka}\n${polecenie}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat27_okno_naglowek_${nazwa}
    EXPORT VAT_27_1
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat27_okno_naglowek_${nazwa}.txt
    RC 1
    ARGS --podnag @ID@ --request 2 24
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_TypPodatku = 24 AND PON_Rok = 2015 AND PON_Miesiac = 3 AND ${warunek}"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' / ') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (1, 8, 9, 23) ORDER BY POE_GIDLp)"
    EXPECT "> ${polecenie}"
           "1=525-249-86-34 / 8=1 / 9=HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ / 23="
           ": ${polecenie}: ${powod}"
           " the script stops"
    UNEXPECTED "> press ?Cli_Zapisz"
               "[8090]"
               "[E]")
endforeach()
