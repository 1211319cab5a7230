# A long contractor name: an imported purchase whose field 14 has 50 characters and field 15 229
# (the file's fields hold 40 and 200). The new card keeps what the fields hold, its third line
# (field 15 from character 51) whole, and the import warns by line of each field it cut; the
# JPK_V7M writes the supplier's name of all three lines, valid by the schema.
set(hyk_jpk_nazwa_3 "Slusarsko Mechaniczny i Narzedziowy nr 2 przy ulicy Zrodlanej w dzielnicy Baluty obslugujacy odbiorcow z wojewodztwa lodzkiego i mazowieckiego oraz k")
hyk_script_test(hyk_jpk_nazwa_dostawcy
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/jpk_nazwa_dostawcy.dane"
       "sql|SELECT 'karta', length(KNT_Nazwa1), length(KNT_Nazwa2), length(KNT_Nazwa3), KNT_Nazwa3 FROM HYK.KntKarty WHERE KNT_Akronim = 'LACKI'"
       "sql|SELECT 'adres', length(KnA_Nazwa3) FROM HYK.KntAdresy WHERE KnA_Akronim = 'LACKI'"
       "jpk|2026|11|JPK_V7M wersja 1"
       "plik|m11|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "Wiersz 1: nazwa kontrahenta LACKI w polu BRV:SK_NAZWA1 ma 50 znaków, a pole mieści 40"
         "Wiersz 1: nazwa kontrahenta LACKI w polu BRV:SK_NAZWA2 ma 229 znaków, a pole mieści 200"
         "Zaimportowano dokumentów: 1."
         "karta\t40\t50\t149\t${hyk_jpk_nazwa_3}"
         "adres\t149"
         "== plik m11 =="
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<NazwaDostawcy>Przedsiebiorstwo Handlowo Uslugowe Produ Spolka Komandytowa Oddzial Terenowy w Lodzi Zaklad ${hyk_jpk_nazwa_3}</NazwaDostawcy>"
  UNEXPECTED "[E]")
