# Where the user meets the rules of the VAT-7 family's file. A negative typed into a box the form
# takes only as 0 or more is refused at the box with 2861 naming it and 0 is stored (VAT-7 (17) 9043,
# box 39: item 130); a stored negative of such a box and a year before the family's first stop the
# export at the file's check (VAT-7 (20) 9009, status 1, no file, no success line); a declaration of
# such a year is refused at its save (the stored year stays).
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_okno.txt
     "select ?CurrentTab 2\ntype ?VAT7:Liczba_130 -100\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_bramka_pola_ujemne_w_oknie
  EXPORT VAT_7
  ARGS --podnag 9043 --request 2
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_okno.txt
  AFTER sql "SELECT 'zapisane 130=' || IFNULL((SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 130), 'brak')"
  EXPECT "! [2861] Kwota -100"
         "w polu ?VAT7:Liczba_130 nie może być ujemna: pole przyjmuje 0 lub kwotę dodatnią. Kwota nie została przyjęta."
         "zapisane 130=0.00")
foreach(przypadek IN ITEMS
    # box 36 (the stock-taking, item 116) stored negative
    "ujemne|UPDATE HYK.PodElem SET POE_KwotaL = -100, POE_KwotaM = 0 WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 116|P_36 (Deklaracja/PozycjeSzczegolowe/P_36)|-100|minInclusive"
    # the year before the family's first
    "rok|UPDATE HYK.PodNag SET PON_Rok = 2007 WHERE PON_GIDNumer = 9009|Rok (Deklaracja/Naglowek/Rok)|2007|minInclusive")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa zmiana element wartosc regula)
  file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_plik_${nazwa}.txt "answer ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_${nazwa}/bramka.xml\n")
  hyk_script_test(hyk_bramka_pola_${nazwa}
    EXPORT EKSPORTXMLVAT7
    SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_plik_${nazwa}.txt
    ARGS 9009 0
    RC 1
    LISTFILES
    BEFORE sql "${zmiana}"
    EXPECT "[E] Niezgodność ze schematem: Element ${element}"
           "wartość \"${wartosc}\": "
           "${regula}"
           "[E] Podczas eksportu wystąpiły błędy, plik nie został zapisany."
    UNEXPECTED "plik bramka.xml" "Zapisano plik" "Plik został prawidłowo wygenerowany.")
endforeach()
hyk_script_test(hyk_bramka_pola_rok_zapis
  EXPORT VAT_7
  ARGS --podnag 9009 --request 2
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_zapis.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2007 WHERE PON_GIDNumer = 9009"
  AFTER sql "SELECT 'rok ' || PON_Rok || ' 116=' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 116) FROM HYK.PodNag WHERE PON_GIDNumer = 9009"
  EXPECT "! [2861] Deklaracja za rok 2007: plik tej deklaracji przyjmuje okresy od 2008 roku. Deklaracja nie zostanie zapisana."
         "rok 2007 116=0.00")
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_zapis.txt "select ?CurrentTab 3\ntype ?VAT7:Liczba_116 5\npress ?Cli_Zapisz\n")
