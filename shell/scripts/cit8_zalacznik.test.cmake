# A new CIT-8 (23) whose box 27 counts one CIT-8/O: its acceptance names box 27 and the "Dodaj" that
# adds the attachment; the CIT-8/O then added proposes its tax year (boxes 4 and 5) from the
# return's, so no box of the attachment is refused (the return's other empty boxes still are).
# Read back: the stored boxes 4 and 5 (day numbers of 1 January and 31 December 2025) of both.
set(cit8_zal_kroki "menu wersja 23\\ntype ?sUrzad US W-wa Śródmieście\\nselect ?CurrentTab 2\\ntype ?p4 01-01-2025\\ntype ?p5 31-12-2025\\ntype ?p1 525-249-86-34\\ntype ?p7 1\\ntype ?p9 146893016\\ntype ?p27 1\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?PopupZalacznikButton\\npress ?Cli_Zapisz\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose")
hyk_script_test(hyk_cit8_zalacznik
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "okno|PONLISTA 0|${cit8_zal_kroki}"
       "sql|SELECT 'okres', PON_TypPodatku, (SELECT group_concat(printf('%d=%d', POE_GIDLp, POE_KwotaL), ' ') FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp IN (4, 5)) FROM HYK.PodNag ORDER BY PON_GIDNumer"
  EXPECT "> type ?p27 1" "> select ?sStatus Zaakceptowana"
         "pole 27 deklaracji podaje liczbę załączników CIT-8/O (1), a deklaracja nie ma żadnego: dodaj załącznik CIT-8/O przyciskiem \"Dodaj\" przy liście załączników albo wpisz w polu 27 wartość 0"
         "> press ?PopupZalacznikButton" "> select ?sStatus Zaakceptowana"
         "okres\t301\t4=81819 5=82183" "okres\t302\t4=81819 5=82183"
  UNEXPECTED "[E]" "hyk:" "Rok podatkowy od\" deklaracji" "Rok podatkowy do\" deklaracji" "Nie znaleziono załącznika")
# The CIT-8/O added before the return's tax year was typed (so nothing proposed it): the refusal
# names the attachment's empty box as the attachment's, never the return's typed box 4.
set(cit8_zal_wczesny "menu wersja 23\\ntype ?sUrzad US W-wa Śródmieście\\nselect ?CurrentTab 2\\ntype ?p1 525-249-86-34\\ntype ?p7 1\\ntype ?p9 146893016\\ntype ?p27 1\\nselect ?CurrentTab 1\\npress ?PopupZalacznikButton\\npress ?Cli_Zapisz\\nselect ?CurrentTab 2\\ntype ?p4 01-01-2025\\ntype ?p5 31-12-2025\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose")
hyk_script_test(hyk_cit8_zalacznik_bez_okresu
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "okno|PONLISTA 0|${cit8_zal_wczesny}"
  EXPECT "> select ?sStatus Zaakceptowana"
         "pole 4 \"Rok podatkowy od\" załącznika CIT-8/O: brak wartości (znacznik OkresOd pliku)"
  UNEXPECTED "[E]" "hyk:" "Rok podatkowy od\" deklaracji")
