# The JPK_V7M's acceptance makes its file as the export makes it and checks it by its schema: a
# company e-mail the schema refuses ("brak") keeps the file in "Bufor", the refusal naming the
# company field, and leaves the editor as it was (it closes without asking to save); the export
# refuses the same file. A birth date of the company card outside
# 1900-01-01 .. today (a date's digits, a year, a day to come) is refused where it is stored,
# naming the field, while a date is taken as its day number.
set(hyk_jpk_ostatni "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606")
hyk_script_test(hyk_jpk_akceptacja_pliku
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "sql|UPDATE HYK.Firma SET FRM_Email = 'brak' WHERE FRM_Pozycja = 1"
       "jpk|2026|11|JPK_V7M wersja 1"
       "akceptacja|${hyk_jpk_ostatni}"
       "plik|m11|${hyk_jpk_ostatni}"
  EXPECT "== akceptacja =="
         "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: dane firmy: e-mail (FRM_Email): "
         "status 0"
         "== plik m11 =="
         "result: 1"
         "brak pliku"
  UNEXPECTED "[102]")
set(hyk_urodzenie_odmowa "dzień spoza 1900-01-01 .. dziś")
hyk_script_test(hyk_firma_data_urodzenia_zakres
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "sql|UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = '1984-03-07' WHERE FRM_Pozycja = 1"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = 19840307 WHERE FRM_Pozycja = 1"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = 1984 WHERE FRM_Pozycja = 1"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = '2030-01-01' WHERE FRM_Pozycja = 1"
       "sql|SELECT 'urodzony', FRM_DataUrodzenia FROM HYK.Firma WHERE FRM_Pozycja = 1"
  EXPECT "${hyk_urodzenie_odmowa}" "${hyk_urodzenie_odmowa}" "${hyk_urodzenie_odmowa}" "urodzony\t66909")
# "Today" for the card's birth date is the program's: on a day the program is told (HYK_DZIS, here
# 1 June 2026, before the calendar's day) a birth date after it is refused where it is stored, as
# the files would read it as not given (before, the card took any day up to the calendar's and the
# file named the field as missing); that day itself is taken, and the file writes it.
hyk_script_test(hyk_firma_data_urodzenia_dzis_programu
  RUNNER jpk_plik.sh
  DAY 2026-06-01
  ARGS @EXPECT@ @UNEXPECTED@ init
       "sql|UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = '1984-03-07' WHERE FRM_Pozycja = 1"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = '2026-09-01' WHERE FRM_Pozycja = 1"
       "sql|SELECT 'urodzony', FRM_DataUrodzenia FROM HYK.Firma WHERE FRM_Pozycja = 1"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = '2026-06-01' WHERE FRM_Pozycja = 1"
       "sql|SELECT 'urodzony', FRM_DataUrodzenia FROM HYK.Firma WHERE FRM_Pozycja = 1"
       "jpk|2026|5|JPK_V7M wersja 1"
       "plik|m5|${hyk_jpk_ostatni}"
  EXPECT "${hyk_urodzenie_odmowa}" "urodzony\t66909" "urodzony\t82335"
         "== plik m5 ==" "result: 0" "<etd:DataUrodzenia>2026-06-01</etd:DataUrodzenia>"
  UNEXPECTED "[102]")
