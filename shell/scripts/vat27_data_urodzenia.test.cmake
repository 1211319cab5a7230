# The birth date of a natural person on a VAT-27 (1) in "Bufor" is a date field over the day number,
# which item 54 stores in digits; item 9 carries it as year-month-day after the name. A birth date
# that an earlier save kept as "DD-MM-YYYY" text is shown as the date and stored as its day number
# at the next save; a date typed into the field is stored the same way. Each case changes the
# telephone on the "Podpis" tab and saves: "NAME|ITEM 54 BEFORE|TYPING|SHOWN|ITEMS 9 AND 54 STORED".
hyk_vat27_kopia(kopia 77001 26 2016 5 1 0)
set(osoba "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis) VALUES (7697, 1, 77001, 8, 9, 'Rodzaj podatnika', '2'), (7697, 1, 77001, 52, 52, 'Nazwisko', 'Kowalski'), (7697, 1, 77001, 53, 53, 'Imie Pierwsze', 'Jan'), (7697, 1, 77001, 54, 54, 'Data Urodzenia', ")
foreach(przypadek IN ITEMS
        "tekst|'07-03-1975'||?sDataUrodzenia entry = 07.03.1975|9=Kowalski Jan 1975-03-07 / 54=63621"
        "liczba|'63621'||?sDataUrodzenia entry = 07.03.1975|9=Kowalski Jan 1975-03-07 / 54=63621"
        "wpisana|''|type ?sDataUrodzenia 28.09.1970\n|?sDataUrodzenia entry = 28.09.1970|9=Kowalski Jan 1970-09-28 / 54=62000")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 przed)
  list(GET przypadek 2 wpisanie)
  list(GET przypadek 3 pokazane)
  list(GET przypadek 4 zapisane)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat27_data_urodzenia_${nazwa}.txt
                   "select ?CurrentTab 2\n${wpisanie}show\nselect ?CurrentTab 5\ntype ?TelefonKontaktowy 601202303\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat27_data_urodzenia_${nazwa}
    EXPORT VAT_27_1 ARGS --podnag 77001 --request 2 26
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat27_data_urodzenia_${nazwa}.txt
    BEFORE sql "${kopia}" && sql "${osoba}${przed})"
    EXPECT "${pokazane}" "> press ?Cli_Zapisz" "${zapisane}"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' / ') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 77001 AND POE_GIDLp IN (9, 54) ORDER BY POE_GIDLp)")
endforeach()
