# The purpose of a PIT-4R's filing (box 6) against the year's other PIT-4R: a correction (2) of a
# year whose declaration is in "Bufor" or cancelled is refused at acceptance, naming that
# declaration and its status (there is nothing filed to correct), and stays in "Bufor"; a filing
# (1) of a year with an accepted one is asked about (30468): "Nie" keeps it in "Bufor", "Tak"
# accepts it. Read back: each declaration's number, status and box 6 as stored.
set(kadry_cel_lista "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol 1\\ntype ?lRok 2026\\n")
set(kadry_cel_pierwsza "${kadry_cel_lista}menu wersja 3\\nselect ?CurrentTab 2\\ntype ?p19 1000\\npress ?Cli_Zapisz\\nclose")
set(kadry_cel_akceptuj "select ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose")
set(kadry_cel_stan "sql|SELECT 'deklaracja', n.PON_Numer, n.PON_Status, e.POE_KwotaL FROM HYK.PodNag n JOIN HYK.PodElem e ON e.POE_GIDNumer = n.PON_GIDNumer AND e.POE_GIDLp = 6 WHERE n.PON_TypPodatku = 207 ORDER BY n.PON_Numer")
set(kadry_cel_odmowa "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: pole 6 \"Cel złożenia\" deklaracji PIT-4R: korekta (2), a za rok 2026 nie złożono deklaracji PIT-4R, którą by korygowała")
set(kadry_cel_pytanie "? [30468] Za rok 2026 złożono już deklarację PIT-4R/1/2026 (Zaakceptowana), a ta ma w polu 6 \"Cel złożenia\" 1 (złożenie deklaracji)")
# What is done to the first one after its save: left in "Bufor", cancelled, accepted.
set(kadry_cel_bufor "sql|SELECT 1")
set(kadry_cel_anulowana "sql|UPDATE HYK.PodNag SET PON_Status = 3 WHERE PON_Numer = 1 AND PON_TypPodatku = 207")
set(kadry_cel_zaakceptowana "${kadry_cel_lista}select ?List 1\\npress ?Change\\n${kadry_cel_akceptuj}")
# name|the first one|box 6 typed on the second|answer|shown|the second's row|not shown
foreach(przypadek IN ITEMS
    "korekta_bufora|bufor|2||${kadry_cel_odmowa} (PIT-4R/1/2026 (Bufor) nie jest złożona)|deklaracja\t2\t0\t2|30468"
    "korekta_anulowanej|anulowana|2||${kadry_cel_odmowa} (PIT-4R/1/2026 (Anulowana) nie jest złożona)|deklaracja\t2\t0\t2|30468"
    "drugie_zlozenie_nie|zaakceptowana|1|answer Nie|${kadry_cel_pytanie}|deklaracja\t2\t0\t1|2861"
    "drugie_zlozenie_tak|zaakceptowana|1|answer Tak|${kadry_cel_pytanie}|deklaracja\t2\t1\t1|2861")
  hyk_case("${przypadek}" nazwa pierwsza cel odpowiedz pokazane druga bez)
  set(przed "${kadry_cel_${pierwsza}}")
  if(odpowiedz)
    set(odpowiedz "${odpowiedz}\\n")
  endif()
  hyk_script_test(hyk_kadry_pit_cel_${nazwa}
    RUNNER jpk_plik.sh
    ARGS @EXPECT@ @UNEXPECTED@ init
         "${kadry_cel_pierwsza}"
         "${przed}"
         "${kadry_cel_lista}menu wersja 3\\nselect ?CurrentTab 2\\ntype ?p6 ${cel}\\ntype ?p19 1100\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\n${odpowiedz}press ?Cli_Zapisz\\nclose"
         "${kadry_cel_stan}"
    EXPECT "> type ?p6 ${cel}" "${pokazane}" "deklaracja\t1\t" "${druga}"
    UNEXPECTED "[E]" "hyk:" "[${bez}]")
endforeach()
