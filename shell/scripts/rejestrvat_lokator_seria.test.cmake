# "Idź do" takes the locator's series as it stands: an empty series finds the document of that
# number without a series, not the first one of that number in any series; a typed series finds
# its own document; the series the user left is the locator's series the next time.
hyk_script_test(hyk_script_rejestrvat_lokator_seria
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_lokator_seria.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.TraNag SET TRN_TrNNumer = 12, TRN_TrNSeria = 'A' WHERE TRN_GIDTyp = 2033 AND TRN_TrNNumer = 11 AND TRN_TrNRok = 2026 AND TRN_TrNMiesiac = 9"
  AFTER sql "SELECT 'seria zapamietana ' || USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'Lok::Seria'"
  EXPECT "> press ?IdzDo" "row 2 selected"
         "> type ?LOK::Seria A" "> press ?IdzDo" "row 1 selected"
         "seria zapamietana A"
  UNEXPECTED "[8090]"
             "[1002]")
