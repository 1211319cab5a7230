# A purchase correction read from a register file is linked to the purchase invoice its field 7
# names by the number the register file writes for it (korekta_zakupu_z_pliku.sh says the steps).
hyk_script_test(hyk_korekta_zakupu_z_pliku
  RUNNER korekta_zakupu_z_pliku.sh
  ARGS @EXPECT@ @UNEXPECTED@
  EXPECT "pole 7: FV/1187/06/2026"
         "Zaimportowano: FZK-1/11/2026"
         "korekta KOR/1187/11/2026 koryguje FV/1187/06/2026"
  UNEXPECTED "FAIL" "[E]" "(nic)")
