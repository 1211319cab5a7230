# A sale that came in with another program's register file goes into the JPK_V7M under the number
# of its invoice, as the file gave it ("15/FS/IMP"), not under the register's own number
# (FS-15/10/2026/IMP); the ERP's own sales of the month keep theirs, and a purchase its supplier's
# number. Read back from the written file.
hyk_script_test(hyk_script_jpk_po_imporcie
  RUNNER jpk_po_imporcie.sh
  ARGS ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt
       ${CMAKE_SOURCE_DIR}/shell/scripts/jpk_po_imporcie.txt
       "SELECT 'dokument ' || TRN_DokumentObcy || ' ' || TRN_TrNTyp FROM HYK.TraNag WHERE TRN_DokumentObcy = '15/FS/IMP'"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "Zaimportowano: FS-15/10/2026/IMP"
         "> press ?Cli_Zapisz"
         "JPK_V7M/1/10/2026"
         "result: 0"
         "<DowodSprzedazy>FS-14/10/2026</DowodSprzedazy>"
         "<DowodSprzedazy>FW-3/10/2026</DowodSprzedazy>"
         "<DowodSprzedazy>15/FS/IMP</DowodSprzedazy>"
         "<DowodZakupu>FV/1742/10/2026</DowodZakupu>"
         "== stored =="
         "dokument 15/FS/IMP 1"
  UNEXPECTED "[8090]"
             "FS-15/10/2026/IMP</DowodSprzedazy>")
