# The register import from its button on a fresh sample database: the sample file's log (two
# documents, one line refused naming its field) and the rows it left.
hyk_script_test(hyk_script_import_rejestru
  EXPORT LISTAREJESTRVAT
  SCRIPT import_rejestru.txt
  ARGS 0 0 0
  AFTER sql "SELECT 'kontrahent ' || KNT_Akronim || ' ' || KNT_Nazwa1 || ' ' || KNT_Miasto FROM HYK.KntKarty WHERE KNT_Akronim = 'ŁĄCZNIK' UNION ALL SELECT * FROM (SELECT N.TRN_VatRejestr || ' ' || N.TRN_DokumentObcy || ' ' || (SELECT group_concat(printf('%.2f/%d/%.2f/%.2f', V.TRV_StawkaPod, V.TRV_FlagaVat, V.TRV_NettoP + V.TRV_NettoR, V.TRV_VatP + V.TRV_VatR), ' ') FROM (SELECT * FROM HYK.TraVat V2 WHERE V2.TRV_GIDNumer = N.TRN_GIDNumer ORDER BY V2.TRV_StawkaPod, V2.TRV_FlagaVat) V) FROM HYK.TraNag N WHERE N.TRN_DokumentObcy IN ('FV 101/10/2026', '15/FS/IMP') ORDER BY N.TRN_VatRejestr DESC) UNION ALL SELECT 'odrzucone ' || count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy = 'FV 7/10/2026'"
  EXPECT "--- system log: Import rejestru VAT."
         "Dodano kontrahenta: ŁĄCZNIK"
         "Zaimportowano: FZ-"
         "Dodano kontrahenta: ŻUBR"
         "Zaimportowano: FS-15/10/2026/IMP"
         "[E] Wiersz 3: pole BRV:SDATA_WYST"
         "Zaimportowano dokumentów: 2. Pominięto rekordów: 1. Pominięto dokumentów już zapisanych w rejestrze: 0."
         "[W] Pozycji zakupu bez odliczenia VAT: 1 (pole 11 BRV:LODLICZENIA"
         "kontrahent ŁĄCZNIK Zakład Ślusarski Łęcki Łódź"
         "ZAKUP FV 101/10/2026 0.00/2/0.01/0.00 23.00/1/100.00/23.00"
         "SPRZ 15/FS/IMP 0.00/0/61.00/0.00 8.00/1/400.00/32.00 23.00/1/500.00/115.00"
         "odrzucone 0"
  UNEXPECTED "[8090]"
             "BŁĘDNY")
# The sample file imported again on the same database, as after a crash or by mistake: its two
# documents are found in the register by their key and skipped, nothing is stored twice.
hyk_script_test(hyk_script_import_rejestru_ponownie
  EXPORT LISTAREJESTRVAT
  SCRIPT import_rejestru.txt
  ARGS 0 0 0
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_rejestru.txt" LISTAREJESTRVAT 0 0 0
  AFTER sql "SELECT 'dokumenty ' || count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy IN ('FV 101/10/2026', '15/FS/IMP') UNION ALL SELECT 'kontrahenci ' || count(*) FROM HYK.KntKarty WHERE KNT_Akronim IN ('ŁĄCZNIK', 'ŻUBR')"
  EXPECT "--- system log: Import rejestru VAT."
         "Wiersz 1: dokument FV 101/10/2026 jest już w rejestrze"
         " pominięty."
         "Wiersz 2: dokument 15/FS/IMP jest już w rejestrze"
         " pominięty."
         "[E] Wiersz 3: pole BRV:SDATA_WYST"
         "Zaimportowano dokumentów: 0. Pominięto rekordów: 1. Pominięto dokumentów już zapisanych w rejestrze: 2."
         "dokumenty 2"
         "kontrahenci 2"
  UNEXPECTED "[8090]"
             "Dodano kontrahenta"
             "Zaimportowano: ")
