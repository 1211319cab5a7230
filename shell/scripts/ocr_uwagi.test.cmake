# What a scan stores and what its log says is still wrong or left to the user, as the register
# file's import says it of its records (one case per answer of the stand-in OCR service):
#   vat      a line whose VAT is not its rate's share is stored as read and warned of by the
#            import's line check (the right line beside it is not);
#   korekta  a correction invoice's scan (a line below zero, no invoice it corrects) is refused by
#            name, in one line, and stores nothing, not even the seller's card;
#   wnt      an intra-EU acquisition is stored with its input VAT, and the log names the internal
#            document of its output VAT the user still enters.
# Read back: the scanned documents (number, kind, VAT) and the seller's cards.
foreach(przypadek
    "vat|[W] Dokument FV/2026/11/0418, pozycja 1 (stawka 23%): VAT 999.99 nie jest VAT-em stawki 23% od netto 1250.00 (287.50)|skan FV/2026/11/0418 rodzaj 1 vat 1006.39|karty 1|pozycja 2 (stawka 8%)"
    "korekta|[E] Nie zapisano dokumentu FK/2026/11/0031: pozycja 1 (stawka 23%) ma kwotę ujemną (netto -250.00, VAT -57.50), jak faktura korygująca, a skan nie wskazuje faktury, którą koryguje|skany 0|karty 0|Dodano"
    "wnt|[W] Zakup RE-2026-5521 to wewnątrzwspólnotowe nabycie (rodzaj transakcji 11)|skan daje jego VAT naliczony, VAT należny nabycia (VAT-7 pola 23/24) trzeba wprowadzić osobno dokumentem wewnętrznym.|skan RE-2026-5521 rodzaj 11 vat 460.00|karty 1|Nie zapisano")
  string(REPLACE "|" ";" p "${przypadek}")
  # The log's texts hold no ";" (the list separator): a text that has one is given in two.
  list(POP_BACK p bez)
  list(POP_BACK p karty)
  list(POP_BACK p dokument)
  list(POP_FRONT p nazwa)
  hyk_script_test(hyk_script_ocr_uwagi_${nazwa}
    EXPORT LISTAREJESTRVAT
    ARGS 0 0 0
    SCRIPT ocr_uwagi.txt
    RUN_IN ${CMAKE_SOURCE_DIR}
    GATEWAY --ocr ${CMAKE_SOURCE_DIR}/shell/scripts/ocr_uwagi_${nazwa}.xml
    BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '@GATEWAY@' WHERE USU_Nazwa = 'AdresOCR'"
    AFTER sql "SELECT coalesce((SELECT group_concat('skan ' || TRN_DokumentObcy || ' rodzaj ' || TRN_ExpoNorm || ' vat ' || printf('%.2f', TRN_VatP), ' ') FROM HYK.TraNag WHERE TRN_OCR = 1), 'skany 0') || ' karty ' || (SELECT count(*) FROM HYK.KntKarty WHERE replace(replace(KNT_NipE, '-', ''), ' ', '') IN ('9541234501', '129273398'))"
    EXPECT ${p}
           "${dokument}"
           "${karty}"
    UNEXPECTED "${bez}"
               "Nie rozpoznano dokumentu")
endforeach()
