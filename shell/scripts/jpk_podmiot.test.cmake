# The JPK_V7M's subject follows the company's kind as the VAT-7 does. A natural person
# (FRM_RodzajPodatnika 2, the name as "Nazwisko, Imię", two first names here, the birth date typed
# as a date and stored as its day number) gets OsobaFizyczna with the NIP, the first of the first
# names, the surname, the birth date
# and the e-mail, valid by the schema; a birth date typed in another form is refused by the
# field's name and the stored one stays; without a birth date the export names the missing field
# and writes no file, and "Zaakceptowana" in its editor is refused naming the same field (the file
# stays in "Bufor"), while the November file is accepted once the card has its birth date again
# (acceptance reads the card as it is, not as it was at the computation). A company keeps
# OsobaNiefizyczna.
set(hyk_jpk_osoba "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan Piotr', FRM_DataUrodzenia = '1980-05-17' WHERE FRM_Pozycja = 1")
set(hyk_jpk_ostatni "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606")
hyk_script_test(hyk_jpk_podmiot_osoba_fizyczna
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "sql|${hyk_jpk_osoba}"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = '17.05.1980' WHERE FRM_Pozycja = 1"
       "sql|SELECT 'urodzony', FRM_DataUrodzenia FROM HYK.Firma WHERE FRM_Pozycja = 1"
       "jpk|2026|11|JPK_V7M wersja 1"
       "plik|m11|${hyk_jpk_ostatni}"
       "sql|UPDATE HYK.Firma SET FRM_DataUrodzenia = 0 WHERE FRM_Pozycja = 1"
       "jpk|2026|12|JPK_V7M wersja 1"
       "plik|m12|${hyk_jpk_ostatni}"
       "akceptacja|${hyk_jpk_ostatni}"
       "sql|${hyk_jpk_osoba}"
       "akceptacja|SELECT min(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "FRM_DataUrodzenia (data urodzenia podatnika): podaj numer dnia (dzień 0 = 28.12.1800) albo datę RRRR-MM-DD"
         "urodzony\t65519"
         "== plik m11 =="
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<Podmiot1 rola=\"Podatnik\">"
         "<OsobaFizyczna>"
         "<etd:NIP>5252498634</etd:NIP>"
         "<etd:ImiePierwsze>Jan</etd:ImiePierwsze>"
         "<etd:Nazwisko>Kowalski</etd:Nazwisko>"
         "<etd:DataUrodzenia>1980-05-17</etd:DataUrodzenia>"
         "<Email>biuro@hykor.pl</Email>"
         "</OsobaFizyczna>"
         "</Podmiot1>"
         "== plik m12 =="
         "Podatnik jest osobą fizyczną, a w danych firmy brak: data urodzenia (FRM_DataUrodzenia, numer dnia)."
         "result: 30415"
         "brak pliku"
         "== akceptacja =="
         "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: dane firmy: data urodzenia (FRM_DataUrodzenia, numer dnia): brak w danych firmy podatnika będącego osobą fizyczną"
         "status 0"
         "== akceptacja =="
         "status 1"
  UNEXPECTED "OsobaNiefizyczna" "PelnaNazwa" "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: nie")
hyk_script_test(hyk_jpk_podmiot_osoba_niefizyczna
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "jpk|2026|11|JPK_V7M wersja 1"
       "plik|m11|${hyk_jpk_ostatni}"
  EXPECT "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<Podmiot1 rola=\"Podatnik\">"
         "<OsobaNiefizyczna>"
         "<NIP>5252498634</NIP>"
         "<PelnaNazwa>HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ</PelnaNazwa>"
         "<Email>biuro@hykor.pl</Email>"
         "</OsobaNiefizyczna>"
         "</Podmiot1>"
  UNEXPECTED "OsobaFizyczna" "[E]")
