# A contractor acronym longer than its field (20 characters) is refused with its line, never cut:
# the two purchases whose acronyms are alike up to character 20 are both refused (cut, both would
# have met on one card of the shortened acronym, the second supplier's invoice under the first's
# name), while an acronym of exactly 20 characters is taken. Read back: the cards and documents.
hyk_script_test(hyk_script_import_dlugi_akronim
  EXPORT LISTAREJESTRVAT
  SCRIPT import_dlugi_akronim.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  ARGS 0 0 0
  AFTER sql "SELECT 'karta [' || KNT_Akronim || '] ' || KNT_Nazwa1 || ' dokumentów ' || (SELECT count(*) FROM HYK.TraNag WHERE TRN_KntNumer = KNT_GIDNumer) FROM HYK.KntKarty WHERE KNT_Akronim LIKE 'HURTOWNIA%'"
  EXPECT "[E] Wiersz 1: pole BRV:SKON: akronim kontrahenta \"HURTOWNIA ELEKTRYCZNA POLNOC\" ma 28 znaków, a pole mieści 20; akronimu się nie skraca; rekord pominięty."
         "[E] Wiersz 2: pole BRV:SKON: akronim kontrahenta \"HURTOWNIA ELEKTRYCZNA POLUDNIE\" ma 30 znaków"
         "Zaimportowano dokumentów: 1. Pominięto rekordów: 2."
         "karta [HURTOWNIA ELEKTRYCZN] Hurtownia 20 dokumentów 1"
  UNEXPECTED "Hurtownia Polnoc"
             "Hurtownia Poludnie"
             "[8090]")
