# The contractor's name of fields 14 and 15 and an acquisition's issue date, where the JPK_V7M
# meets them (import_nazwa_daty.dane, October 2026, into the sample with the internal documents of
# the acquisitions' output VAT made in WEWN):
# - field 14 full to its 40 characters ("... WIELK") goes on in field 15 ("OPOLSKIE ...") without a
#   blank: the card's first line takes the word's end, and the card's lines joined are the file's
#   name, "... WIELKOPOLSKIE ZAKLADY MASZYN"; a shorter field 14 is joined with a blank ("FIRMA
#   KROTKA SPOLKA Z O.O."), and so is a field 15 that begins with one ("... POLSKA SPOLKA
#   AKCYJNA");
# - both rows of the acquisition WNT 5/10/2026 (field 3 26/10/05, field 4 26/10/03) carry its issue
#   date: the purchase's DataZakupu and the internal document's DataWystawienia 2026-10-03, the
#   purchase's DataWplywu 2026-10-05;
# - the register file of those purchases read into a new company gives the same card lines.
hyk_script_test(hyk_import_nazwa_daty
  RUNNER import_nazwa_daty.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/import_nazwa_daty.dane @EXPECT@ @UNEXPECTED@
  EXPECT "Zaimportowano dokumentów: 3. Pominięto rekordów: 0."
         "karta KROTKA: FIRMA KROTKA | SPOLKA Z O.O. | "
         "karta MASZOPOL: PRZEDSIEBIORSTWO HANDLOWO-USLUGOWE WIELKOPOLSKIE | ZAKLADY MASZYN | "
         "karta ZMIE: ZAKLADY MECHANICZNE I ELEKTRYCZNE POLSKA | SPOLKA AKCYJNA | "
         "== JPK file =="
         "<SprzedazWiersz><NazwaKontrahenta>PRZEDSIEBIORSTWO HANDLOWO-USLUGOWE WIELKOPOLSKIE ZAKLADY MASZYN</NazwaKontrahenta><DowodSprzedazy>WNT 5/10/2026</DowodSprzedazy><DataWystawienia>2026-10-03</DataWystawienia>"
         "<ZakupWiersz><NazwaDostawcy>PRZEDSIEBIORSTWO HANDLOWO-USLUGOWE WIELKOPOLSKIE ZAKLADY MASZYN</NazwaDostawcy><DowodZakupu>WNT 5/10/2026</DowodZakupu><DataZakupu>2026-10-03</DataZakupu><DataWplywu>2026-10-05</DataWplywu></ZakupWiersz>"
         "<ZakupWiersz><NazwaDostawcy>FIRMA KROTKA SPOLKA Z O.O.</NazwaDostawcy>"
         "<ZakupWiersz><NazwaDostawcy>ZAKLADY MECHANICZNE I ELEKTRYCZNE POLSKA SPOLKA AKCYJNA</NazwaDostawcy>"
         "== second company =="
         "== stored =="
         "karta KROTKA: FIRMA KROTKA | SPOLKA Z O.O. | "
         "karta MASZOPOL: PRZEDSIEBIORSTWO HANDLOWO-USLUGOWE WIELKOPOLSKIE | ZAKLADY MASZYN | "
         "karta ZMIE: ZAKLADY MECHANICZNE I ELEKTRYCZNE POLSKA | SPOLKA AKCYJNA | "
  UNEXPECTED "[E]" "[8090]" "WIELK OPOLSKIE")
