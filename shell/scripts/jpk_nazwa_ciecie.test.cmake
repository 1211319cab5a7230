# A contractor name whose field 15 the import cuts into the card's second and third line with a
# word across character 50 ("... SPOLKA KO" + "MANDYTOWO-AKCYJNA ..."): the word goes whole to the
# third line, so that the JPK_V7M (as every writer that joins the lines with a blank) gives the
# name as the file has it, and the card's lines are read back by SQL. Field 14 is full to its 40
# characters and ends a word: field 15 begins with a blank, the next word's.
hyk_script_test(hyk_jpk_nazwa_ciecie
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/jpk_nazwa_ciecie.dane"
       "sql|SELECT 'karta', KNT_Nazwa2, '/', KNT_Nazwa3 FROM HYK.KntKarty WHERE KNT_Akronim = 'MAZCENTR'"
       "jpk|2026|11|JPK_V7M wersja 1"
       "plik|m11|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "Zaimportowano dokumentów: 1."
         "karta\tMazowieckie Centrum Obrotu Nieruchomosci SPOLKA\t/\tKOMANDYTOWO-AKCYJNA w Lodzi Oddzial Terenowy 2"
         "== plik m11 =="
         "result: 0"
         "<NazwaDostawcy>Przedsiebiorstwo Handlowo Uslugowe Lacki Mazowieckie Centrum Obrotu Nieruchomosci SPOLKA KOMANDYTOWO-AKCYJNA w Lodzi Oddzial Terenowy 2</NazwaDostawcy>"
  UNEXPECTED "KO MANDYTOWO" "[E]")
