# A month of one's own imported, as the README's import section shows it: an intra-EU acquisition
# gets its kind (11: rated) and its input VAT, but the file brings no output VAT for it: the log
# warns of each such purchase by its line and number (not of the domestic purchase beside it); an
# export outside the EU (territory 1, bit 0x10, 0 %) is kind 2, stored as it should be and logged
# without the reverse-charge mismatch (no error line), an intra-EU supply (territory 3, 0 %) kind 6 with the buyer's NIP prefix split off. Read back: each
# document's kind and the EU summary switch of its lines (bit 0x40 of the acquisition).
hyk_script_test(hyk_script_import_wnt
  EXPORT LISTAREJESTRVAT
  SCRIPT import_wnt.txt
  ARGS 0 0 0
  AFTER sql "SELECT * FROM (SELECT 'rodzaj ' || N.TRN_DokumentObcy || ' ' || N.TRN_ExpoNorm || ' ue ' || (SELECT max(V.TRV_RozliczacP) FROM HYK.TraVat V WHERE V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer) FROM HYK.TraNag N WHERE N.TRN_DokumentObcy IN ('WNT 1/10/2026', 'FV 2/WNT', '21/FS/EXP', '22/FS/WDT') ORDER BY N.TRN_DokumentObcy DESC) UNION ALL SELECT 'nip ' || KNT_NipPrefiks || ' ' || KNT_NipE FROM HYK.KntKarty WHERE KNT_Akronim = 'KUNDEWDT'"
  EXPECT "[W] Wiersz 1: zakup WNT 1/10/2026 to wewnątrzwspólnotowe nabycie (rodzaj transakcji 11); plik daje jego VAT naliczony, VAT należny nabycia (VAT-7 pola 23/24) trzeba wprowadzić osobno dokumentem wewnętrznym."
         "Dokument: 21/FS/EXP"
         "Zaimportowano dokumentów: 4. Pominięto rekordów: 0."
         "rodzaj WNT 1/10/2026 11 ue 1"
         "rodzaj FV 2/WNT 1 ue 0"
         "rodzaj 22/FS/WDT 6"
         "rodzaj 21/FS/EXP 2"
         "nip DE 811907980"
  UNEXPECTED "Wiersz 2: zakup"
             "Uwaga! Niezgodnosć transakcji"
             "[E]"
             "[8090]")
