# The refund split of VAT-7 (16): a refund typed by the user is put whole into the 60-day term, the
# terms the user types keep their split, and the save's pass over the controls, which accepts the
# refund box again, leaves the split as typed: the stored rows hold 800 and 200, not the refund
# moved back into one term.
hyk_script_test(hyk_script_zwrot_podzial_v16
  EXPORT VAT_7
  SCRIPT zwrot_podzial_v16.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17 AND PON_Status = 0"
  AFTER sql "SELECT group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (29, 97, 98, 99, 140, 147, 150) ORDER BY POE_GIDLp)"
  EXPECT "== Deklaracja VAT-7 (16) [VAT_7_16] =="
         "> type ?VAT7:Liczba_98 1000"
         "?VAT7:Liczba_98 spin = 1000.00  \"55.\""
         "?VAT7:Liczba_147 spin = 1000.00  \"57.\""
         "> type ?VAT7:Liczba_150 200"
         "?VAT7:Liczba_150 spin = 200.00  \"56.\""
         "?VAT7:Liczba_147 spin = 800.00  \"57.\""
         "> press ?Cli_Zapisz"
         "29=5000.00 97=3760.00 98=1000.00 99=2760.00 140=0.00 147=800.00 150=200.00"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "hyk:")
