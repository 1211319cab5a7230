# The register number column groups its thousands with a blank ("1 234"), as the amounts do; a
# number below a thousand stands as it is.
hyk_script_test(hyk_script_rejestrvat_numer
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_numer.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.TraNag SET TRN_VatNumer = 1234 WHERE TRN_VatTyp = 1 AND TRN_VatRejestr = 'ZAKUP' AND TRN_VatRok = 2026 AND TRN_VatMiesiac = 9 AND TRN_VatNumer = 2"
  EXPECT "> show"
         "| 1 | SAD | 17.09.2026"
         "| 1 234 | ZAKUP | 22.09.2026"
  UNEXPECTED "[8090]"
             "[1002]"
             "| 1234 |")
