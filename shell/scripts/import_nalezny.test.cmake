# Purchases whose tax the buyer accounts for (import_nalezny.dane: an intra-EU acquisition WNT
# 7/10/2026, kind 11; a service from an Irish supplier SRV 8/10/2026, kind 21; one from outside the
# EU US 9/10/2026, kind 23), imported into a new company. Without the setting the import makes no
# output side and warns of each purchase by its line, naming the boxes its output VAT belongs in.
hyk_script_test(hyk_script_import_nalezny_ostrzezenia
  EXPORT LISTAREJESTRVAT
  SCRIPT import_nalezny.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  ARGS 0 0 0
  AFTER sql "SELECT 'wewnetrzne ' || count(*) FROM HYK.TraNag WHERE TRN_GIDTyp = 2036"
  EXPECT "[W] Wiersz 1: zakup WNT 7/10/2026 to wewnątrzwspólnotowe nabycie (rodzaj transakcji 11); plik daje jego VAT naliczony, VAT należny nabycia (VAT-7 pola 23/24) trzeba wprowadzić osobno dokumentem wewnętrznym."
         "[W] Wiersz 2: zakup SRV 8/10/2026 to import usług z UE (rodzaj transakcji 21); plik daje jego VAT naliczony, VAT należny importu usług (VAT-7 pola 29/30) trzeba wprowadzić osobno dokumentem wewnętrznym."
         "[W] Wiersz 3: zakup US 9/10/2026 to import usług spoza UE (rodzaj transakcji 23); plik daje jego VAT naliczony, VAT należny importu usług (VAT-7 pola 27/28) trzeba wprowadzić osobno dokumentem wewnętrznym."
         "Zaimportowano dokumentów: 3. Pominięto rekordów: 0."
         "wewnetrzne 0"
  UNEXPECTED "[E]")
# With the setting RejestrWewnetrznychImportu (the register WEWN that `init` defines) the import
# makes, beside each such purchase, the internal document of its output VAT (its number, date and
# contractor, the purchase's VAT as output VAT) and says so instead of warning. Then the VAT-7 (20)
# of October: the acquisition in boxes 23/24 (1000.00/230.00), the service from outside the EU in
# 27/28 (200.00/46.00), the one from the EU in 29/30 (400.00/92.00), all three purchases' input VAT
# in 45/46 (1600.00/368.00). The read-back reconciles the internal documents with their purchases
# in plain SQL (kind, net and VAT, the EU summaries' switch left off on the internal ones).
set(nalezny_ustawienie "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = 'WEWN' WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'RejestrWewnetrznychImportu'")
hyk_script_test(hyk_script_import_nalezny_deklaracja
  EXPORT VAT7LISTA
  SCRIPT import_wnt_deklaracje.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  BEFORE sql "${nalezny_ustawienie}" && --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_nalezny.txt" LISTAREJESTRVAT 0 0 0
  AFTER sql "SELECT 'fw ' || w.TRN_DokumentObcy || ' ' || w.TRN_VatRejestr || ' rodzaj ' || w.TRN_ExpoNorm || ' z ' || z.TRN_ExpoNorm || ' netto ' || (SELECT printf('%.2f', sum(TRV_NettoR + TRV_NettoP)) FROM HYK.TraVat WHERE TRV_GIDTyp = w.TRN_GIDTyp AND TRV_GIDNumer = w.TRN_GIDNumer) || ' vat ' || (SELECT printf('%.2f', sum(TRV_VatR + TRV_VatP)) FROM HYK.TraVat WHERE TRV_GIDTyp = w.TRN_GIDTyp AND TRV_GIDNumer = w.TRN_GIDNumer) || ' zgodne ' || ((SELECT sum(TRV_NettoR + TRV_NettoP) * 1000 + sum(TRV_VatR + TRV_VatP) FROM HYK.TraVat WHERE TRV_GIDTyp = w.TRN_GIDTyp AND TRV_GIDNumer = w.TRN_GIDNumer) = (SELECT sum(TRV_NettoR + TRV_NettoP) * 1000 + sum(TRV_VatR + TRV_VatP) FROM HYK.TraVat WHERE TRV_GIDTyp = z.TRN_GIDTyp AND TRV_GIDNumer = z.TRN_GIDNumer)) || ' ue ' || (SELECT max(TRV_RozliczacP) FROM HYK.TraVat WHERE TRV_GIDTyp = w.TRN_GIDTyp AND TRV_GIDNumer = w.TRN_GIDNumer) FROM HYK.TraNag w JOIN HYK.TraNag z ON z.TRN_GIDTyp = 1521 AND z.TRN_DokumentObcy = w.TRN_DokumentObcy AND z.TRN_KntNumer = w.TRN_KntNumer AND z.TRN_VatRok = w.TRN_VatRok AND z.TRN_VatMiesiac = w.TRN_VatMiesiac WHERE w.TRN_GIDTyp = 2036 ORDER BY w.TRN_DokumentObcy"
  EXPECT "> press ?PrzeliczButton"
         "?VAT7:Liczba_125 spin = 1000.00  \"23.\""
         "?VAT7:Liczba_126 spin = 230.00  \"24.\""
         "?VAT7:Liczba_51 spin = 1600.00  \"45.\""
         "?VAT7:Liczba_52 spin = 368.00  \"46.\""
         "fw SRV 8/10/2026 WEWN rodzaj 11 z 21 netto 400.00 vat 92.00 zgodne 1 ue 0"
         "fw US 9/10/2026 WEWN rodzaj 11 z 23 netto 200.00 vat 46.00 zgodne 1 ue 0"
         "fw WNT 7/10/2026 WEWN rodzaj 11 z 11 netto 1000.00 vat 230.00 zgodne 1 ue 0"
  UNEXPECTED "[8090]"
             "[E]"
             "[W]")
