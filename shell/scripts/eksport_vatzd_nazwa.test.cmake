# The debtor's name of a VAT-ZD position in the VAT-7's file (P_BB): the address's name parts one
# blank apart, with no blank after the name where its second and third parts are empty (the demo's
# VAT-7 (20) 9009 and its notification 9019, the debtor ELTECH). Cases: "NAME|PARTS 2 AND 3|P_BB".
foreach(przypadek IN ITEMS
    "jedna|KnA_Nazwa2 = '', KnA_Nazwa3 = ''|<vzd:P_BB>Eltech Sp. z o.o.</vzd:P_BB>"
    "trzy|KnA_Nazwa2 = 'Oddział Kraków ', KnA_Nazwa3 = ' Magazyn'|<vzd:P_BB>Eltech Sp. z o.o. Oddział Kraków Magazyn</vzd:P_BB>"
    "trzecia|KnA_Nazwa2 = '', KnA_Nazwa3 = 'Magazyn'|<vzd:P_BB>Eltech Sp. z o.o. Magazyn</vzd:P_BB>")
  hyk_case("${przypadek}" nazwa zmiana tekst)
  hyk_script_test(hyk_eksport_vatzd_nazwa_${nazwa}
    EXPORT EKSPORTXMLVAT7
    ARGS --podnag 9009 9009 1
    BEFORE sql "UPDATE HYK.KntAdresy SET ${zmiana} WHERE KnA_GIDNumer = 3"
    EXPECT "${tekst}"
           "Plik został prawidłowo wygenerowany")
endforeach()
