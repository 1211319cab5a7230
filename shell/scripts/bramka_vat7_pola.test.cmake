# Where the user meets the rules of the VAT-7 family's file. In the form (VAT_7 --podnag ID --request 2,
# cases "NAME|ID|BEFORE|STEPS|SHOWN|STORED|RESULT", STEPS and SHOWN split by "^"):
# - a negative typed into a box the form takes only as 0 or more is refused at the box with 2861
#   naming it, and 0 is stored (VAT-7 (17) 9043, box 39: item 130);
# - a declaration of a year before the family's first is refused at its save (VAT-7 (20) 9009 made
#   2007: the typed box is not stored);
# - box 42 (the surplus carried, item 29) is open where no declaration of the previous period exists
#   (9009 of 11/2026: none of 10/2026); "Przelicz" looks for it again and, finding none, sets the box
#   to 0: the form says so, naming the typed amount, and the save stores the 0 it shows; where the
#   declaration of the previous period is there but cancelled (9005 moved to 10/2026), it says that.
set(hyk_pola_sql "SELECT 'zapisane ' || PON_Rok || ' ' || group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM HYK.PodNag JOIN HYK.PodElem ON POE_GIDNumer = PON_GIDNumer AND POE_GIDTyp = PON_GIDTyp WHERE PON_GIDNumer = @ID@ AND POE_GIDLp IN (29, 116, 130)")
foreach(przypadek IN ITEMS
    "ujemne_w_oknie|9043||select ?CurrentTab 2^type ?VAT7:Liczba_130 -100^press ?Cli_Zapisz|! [2861] Kwota -100^w polu nr 39 nie może być ujemna: pole przyjmuje 0 lub kwotę dodatnią. Kwota nie została przyjęta.|zapisane 2017 29=0.00 116=0.00 130=0.00"
    "rok_zapis|9009|UPDATE HYK.PodNag SET PON_Rok = 2007 WHERE PON_GIDNumer = 9009|select ?CurrentTab 3^type ?VAT7:Liczba_116 5^press ?Cli_Zapisz|! [2861] Formularz VAT-7 (20) przyjmuje okresy od 2020 roku: okresu roku 2007 nie przyjmuje żadna wersja tego formularza. Deklaracja nie zostanie zapisana.|zapisane 2007 29=0.00 116=0.00"
    "rok_wersji_zapis|9009|UPDATE HYK.PodNag SET PON_Rok = 2019 WHERE PON_GIDNumer = 9009|select ?CurrentTab 3^type ?VAT7:Liczba_116 5^press ?Cli_Zapisz|! [2861] Formularz VAT-7 (20) przyjmuje okresy od 2020 roku: okres roku 2019 składa się na formularzu VAT-7 (19). Deklaracja nie zostanie zapisana.|zapisane 2019 29=0.00 116=0.00"
    "rok_wpisany|9043||type ?PON:Rok 2015^show^press ?Cli_Zapisz|! [2861] Formularz VAT-7 (17) przyjmuje okresy od 2016 roku: okres roku 2015 składa się na formularzu VAT-7 (15). Okres nie został zmieniony.^?PON:Rok spin = 2017|zapisane 2017 29=0.00 116=0.00 130=0.00"
    "pole_42_przelicz|9009||select ?CurrentTab 3^type ?VAT7:Liczba_29 500^press ?PrzeliczButton^press ?Cli_Zapisz|> press ?PrzeliczButton^! [2861] Nie znaleziono deklaracji za poprzedni okres: kwotę nadwyżki z poprzedniej deklaracji (500) ustawiono na 0. Wpisz ją ponownie, jeżeli ją przenosisz.|zapisane 2026 29=0.00 116=0.00"
    "pole_42_anulowana|9009|UPDATE HYK.PodNag SET PON_Miesiac = 10 WHERE PON_GIDNumer = 9005|select ?CurrentTab 3^type ?VAT7:Liczba_29 500^press ?PrzeliczButton^press ?Cli_Zapisz|> press ?PrzeliczButton^! [2861] Deklaracja za poprzedni okres (numer 1) jest anulowana: kwotę nadwyżki z poprzedniej deklaracji (500) ustawiono na 0.|zapisane 2026 29=0.00 116=0.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa id przed kroki pokazane zapisane)
  string(REPLACE "^" "\n" kroki "${kroki}")
  string(REPLACE "^" ";" pokazane "${pokazane}")
  set(przed_sql)
  if(przed)
    set(przed_sql sql "${przed}")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_${nazwa}.txt "${kroki}\n")
  string(REPLACE "@ID@" "${id}" po "${hyk_pola_sql}")
  hyk_script_test(hyk_bramka_pola_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_bramka_pola_${nazwa}.txt
    BEFORE ${przed_sql}
    AFTER sql "${po}"
    EXPECT ${pokazane} "${zapisane}")
endforeach()
# At the export (EKSPORTXMLVAT7 9009 0): a stored negative of such a box and a year before the
# family's first stop it at the file's check: status 1, no file and no line of success.
foreach(przypadek IN ITEMS
    # box 36 (the stock-taking, item 116) stored negative
    "ujemne|UPDATE HYK.PodElem SET POE_KwotaL = -100, POE_KwotaM = 0 WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 116|P_36 (Deklaracja/PozycjeSzczegolowe/P_36)|-100|minInclusive"
    # the year before the family's first
    "rok|UPDATE HYK.PodNag SET PON_Rok = 2007 WHERE PON_GIDNumer = 9009|Rok (Deklaracja/Naglowek/Rok)|2007|minInclusive"
    # a year the family takes, before the first of the version's file
    "rok_wersji|UPDATE HYK.PodNag SET PON_Rok = 2019 WHERE PON_GIDNumer = 9009|Rok (Deklaracja/Naglowek/Rok)|2019|minInclusive")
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
# The notification "Nowy VAT-ZD" makes (version 2: the demo's 9019, filed with 9009) filed with a
# return of each family and namespace set: the embedded section names the form VAT-ZD (1) and carries
# its variant 1, and the file passes its check (text export, mode 1). "NAME|ID|wersjaSchemy".
foreach(przypadek IN ITEMS
    "vat7_20|9009|3-0E" "vat7k_14|9011|3-0E" "vat7_17|9043|2-0E" "vat7k_11|9058|2-0E" "vat7d_8|9015|2-0E"
    "vat7_16|9064|1-0E" "vat7d_7|9101|1-0E")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa id schemat)
  hyk_script_test(hyk_bramka_nowy_vatzd_${nazwa}
    EXPORT EKSPORTXMLVAT7
    ARGS --podnag ${id} ${id} 1
    BEFORE sql "UPDATE HYK.PodNag SET PON_Glowna = ${id} WHERE PON_GIDNumer = 9019 AND PON_Wersja = 2"
    EXPECT "<vzd:KodFormularza kodSystemowy=\"VAT-ZD (1)\" wersjaSchemy=\"${schemat}\">VAT-ZD</vzd:KodFormularza>"
           "<vzd:WariantFormularza>1</vzd:WariantFormularza>"
           "Plik został prawidłowo wygenerowany"
    UNEXPECTED "[E]")
endforeach()
