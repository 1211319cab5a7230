# A scanned invoice registered once and of its kind: the second reading of the same scan is
# refused by the register import's rule (same type, contractor, date and number), in one line, the stored
# document is a domestic purchase (kind 1), and November's return deducts its VAT once.
hyk_script_test(hyk_script_ocr_dwa_razy
  EXPORT LISTAREJESTRVAT
  ARGS 0 0 0
  SCRIPT ocr_dwa_razy.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  GATEWAY --ocr ${CMAKE_SOURCE_DIR}/shell/samples/ocr_faktura.xml
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '@GATEWAY@' WHERE USU_Nazwa = 'AdresOCR'"
  AFTER sql "SELECT 'zeskanowane ' || count(*) || ' rodzaj ' || group_concat(TRN_ExpoNorm) || ' vat ' || group_concat(printf('%.2f', TRN_VatP)) FROM HYK.TraNag WHERE TRN_DokumentObcy = 'FV/2026/11/0417'"
     && OBLICZVAT7 2026 11
  EXPECT "Dodano dokument: FZ-"
         "Nie zapisano dokumentu FV/2026/11/0417: dokument o tym numerze i dacie od kontrahenta"
         "jest już w rejestrze."
         "> press ?KrajoweZagraniczne:Krajowe"
         "FV/2026/11/0417"
         "zeskanowane 1 rodzaj 1 vat 293.90"
         "0\t111\t0\t0.00\t2570.00\t562.90\t0"
  # The refusal is one line (no bare "not recognised" beside its reason); the sample's lines are
  # their rates' shares.
  UNEXPECTED "zeskanowane 2"
             "Nie rozpoznano dokumentu"
             "[W] Dokument FV/2026/11/0417")
