# The acceptance of a PIT-4R (3) and a PIT-8AR (1) of a fresh company refuses, in one message, every
# box the office's file would not take, each by its caption and the form or attachment it is on: a
# purpose of filing other than 1 or 2, a payer's box the file requires left empty, the ORD-ZU's empty
# justification; an amount below 0 or with grosze is refused where it is typed and the box keeps what
# it held. The declaration is saved in "Bufor" with what was typed. Rows: symbol|row of the list's symbols|version|steps on
# the boxes' tab|expected (split by ^).
set(kadry_odmowa_stan "sql|SELECT 'stan', PON_Status, (SELECT group_concat(printf('%d=%d', POE_GIDLp, POE_KwotaL), ' ') FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp IN (19, 25, 100, 178)) FROM HYK.PodNag WHERE PON_TypPodatku IN (207, 209) ORDER BY PON_GIDNumer")
foreach(przypadek IN ITEMS
    "pit4r|1|3|type ?p6 7\\ntype ?p8\\ntype ?p701\\ntype ?p16\\ntype ?p19 1000\\ntype ?p19 -50\\ntype ?p25 10.50\\n|! [2861] Kwota -50 w polu 19. Poz. 19 nie może być ujemna: pole przyjmuje 0 lub kwotę dodatnią. Kwota nie została przyjęta.^! [2861] Kwota 10.5 w polu 25. Poz. 25 ma grosze: pole przyjmuje kwotę w pełnych złotych. Kwota nie została przyjęta.^Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw:^pole 6 \"Cel złożenia\" deklaracji PIT-4R: wartość 7, a plik przyjmuje 1 (złożenie deklaracji) lub 2 (korekta deklaracji)^pole 8 \"Pełna nazwa\" deklaracji PIT-4R: brak wartości^pole 701 \"REGON\" deklaracji PIT-4R: brak wartości^pole 16 \"Miejscowość\" deklaracji PIT-4R: brak wartości^stan\t0\t19=1000 25=0 100=0 178=0"
    "pit8ar|2|1|type ?p6 0\\ntype ?p1\\ntype ?p8\\ntype ?p178 -3\\ntype ?p100 12\\n|! [2861] Kwota -3 w polu 178. Poz. 178 nie może być ujemna^Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw:^pole 6 \"Cel złożenia\" deklaracji PIT-8AR: wartość 0, a plik przyjmuje 1 (złożenie deklaracji) lub 2 (korekta deklaracji)^pole 1 \"Identyfikator podatkowy NIP\" deklaracji PIT-8AR: brak wartości^pole 8 \"Pełna nazwa\" deklaracji PIT-8AR: brak wartości^stan\t0\t19=0 25=0 100=12 178=0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wiersz wersja kroki oczekiwane)
  string(REPLACE "^" ";" oczekiwane "${oczekiwane}")
  hyk_script_test(hyk_kadry_odmowa_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol ${wiersz}\\nmenu wersja ${wersja}\\nselect ?CurrentTab 2\\n${kroki}select ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose"
         "${kadry_odmowa_stan}"
    EXPECT ${oczekiwane}
    UNEXPECTED "[E]" "hyk:" "Nie dodano znacznika" "znacznik")
endforeach()

# A correction (Ctrl+Insert on the accepted PIT-4R) with its ORD-ZU but no justification: the refusal
# names the attachment's box by its caption, not the form's box 13 ("Ulica").
hyk_script_test(hyk_kadry_odmowa_ordzu
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol 1\\ntype ?lRok 2026\\nmenu wersja 3\\nselect ?CurrentTab 2\\ntype ?p19 1000\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose"
       "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol 1\\ntype ?lRok 2026\\nselect ?List 1\\nkey ?List Ctrl+Insert\\nselect ?CurrentTab 1\\npress ?PopupZalacznikButton\\npress ?Cli_Zapisz\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose"
       "sql|SELECT 'stan', PON_Numer, PON_Status, PON_TypPodatku FROM HYK.PodNag WHERE PON_TypPodatku IN (207, 250) ORDER BY PON_GIDNumer"
  EXPECT "Popraw: pole \"Uzasadnienie korekty\" załącznika ORD-ZU: brak wartości" "stan\t1\t1\t207" "stan\t2\t0\t207"
  UNEXPECTED "[E]" "hyk:" "pole 13")
