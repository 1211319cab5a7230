# Acceptance runs the file's gate: a declaration whose official file the export or its schema would
# refuse is not accepted ("Zaakceptowana" chosen, the save refused and rolled back, the status
# stays "Bufor"), and the refusal names the field the user changes: the company card's (a natural
# person's name without the comma, a birth date 0) or the contractor card's (a lower-case country
# prefix of a VAT-UE position), or the declaration's own box where the file takes the value from it
# (the company's "Nazwa pełna" typed away in the form, though the card has the name). On the VAT-7
# (20) 9009 (its VAT-ZD question answered "Tak"), the VAT-7K (13) 9062 and the VAT-UE (5) 9022 (the
# summary shell). Rows "NAME|ID|SET-UP (statements split by ^)|SCRIPT|the field named".
set(hyk_osoba "UPDATE HYK.PodElem SET POE_KwotaL = 2, POE_Opis = '2' WHERE POE_GIDNumer IN (9009, 9062) AND POE_GIDLp = 6")
foreach(wiersz IN ITEMS
        "vat7_20_nazwa|9009|${hyk_osoba}^UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski Jan'|select ?sStatus Zaakceptowana\\nanswer yes\\n|dane firmy: nazwisko w nazwie firmy (FRM_Nazwa, \"Nazwisko, Imię\"): brak wartości (znacznik Nazwisko pliku)"
        "vat7k_13_urodzenie|9062|${hyk_osoba}^UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = 0|select ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\n|dane firmy: data urodzenia (FRM_DataUrodzenia, numer dnia): brak wartości (znacznik DataUrodzenia pliku)"
        "vatue_5_prefiks|9022|UPDATE HYK.PodElem SET POE_Nazwa = 'de' WHERE POE_GIDNumer = 9022 AND POE_GIDLp = 1001|select ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\n|karta kontrahenta: prefiks NIP (kod kraju UE) kontrahenta pozycji \"de\" (przelicz deklarację po zmianie karty): Niezgodność ze schematem: Element P_Da (Deklaracja/PozycjeSzczegolowe/Grupa1/P_Da)"
        "vat7_20_nazwa_pelna|9009|SELECT 1|select ?CurrentTab 2\\ntype ?VAT7:Tekst_7\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\nanswer yes\\n|pole \"Nazwa pełna\" deklaracji: brak wartości (znacznik PelnaNazwa pliku)"
        "vatue_5_nazwa_pelna|9022|SELECT 1|select ?CurrentTab 2\\ntype ?NazwaPelna\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\n|pole \"Nazwa pełna\" deklaracji: brak wartości (znacznik PelnaNazwa pliku)")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 id)
  list(GET wiersz 2 przygotowanie)
  list(GET wiersz 3 skrypt)
  list(GET wiersz 4 pole)
  string(REPLACE "\\n" "\n" skrypt "${skrypt}")
  string(REPLACE "^" ";" przygotowanie "${przygotowanie}")
  set(przed_sql)
  foreach(zdanie IN LISTS przygotowanie)
    if(przed_sql)
      list(APPEND przed_sql "&&")
    endif()
    list(APPEND przed_sql sql "${zdanie}")
  endforeach()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/akceptacja_pliku_${nazwa}.txt "${skrypt}")
  hyk_script_test(hyk_script_akceptacja_pliku_${nazwa}
    EXPORT VAT_7
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/akceptacja_pliku_${nazwa}.txt
    ARGS --podnag ${id} --request 2
    BEFORE ${przed_sql}
    AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?sStatus Zaakceptowana"
           "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: "
           "${pole}"
           "status 0"
    UNEXPECTED "[8090]")
endforeach()
