# The register window's "FW Dokument wewnętrzny a-vista": the document editor it opens belongs to
# the ERP, not to this program, so the terminal says that nothing was entered, and no document is
# stored in the register (it holds the sample's three internal documents, as before).
hyk_script_test(hyk_script_rejestr_fw
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestr_fw.txt
  ARGS 0 0 2026
  AFTER sql "SELECT 'dokumentów WEWN: ' || count(*) FROM HYK.TraNag WHERE TrN_VatRejestr = 'WEWN'"
  EXPECT "  2 FW \"Dokument wewnętrzny a-vista"
         "> menu FW"
         "(the ERP's editor TRNZEWEDYCJA is not part of this program: nothing was entered or changed; document type 2036)"
         "dokumentów WEWN: 3"
  UNEXPECTED "[E]" "hyk:")
