# The date window of the VAT-status check: a typed date comes back as its day number; closed, 0.
hyk_script_test(hyk_script_status_vat_data
  EXPORT SPRAWDZSTATUSVATPARAM
  SCRIPT status_vat_data.txt
  EXPECT "== Data [SprawdzStatusVatParam] =="
         "?dataParam"
         "> press ?AcceptButton"
         "result: 82456")
