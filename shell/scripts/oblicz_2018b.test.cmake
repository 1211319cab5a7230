# "Przelicz deklarację" of VAT-7 (17) 2018B fills the boxes from the month's VAT register by the
# keys of version 17: the sales at 5 %, 8 % and 23 % (boxes 15 to 20), the intra-community supply
# (21), the other purchases deducted in full (45, 46, kept as items 253 and 203), the totals 40, 41
# and 51, the tax to pay (54) and the unrounded tax due and input tax (items 211 and 213), over
# amounts cleared before.
hyk_script_test(hyk_script_oblicz_2018b
  EXPORT VAT_7_17_2018B
  ARGS --podnag 9043 --request 2 2017 10
  SCRIPT oblicz_2018b.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 0 WHERE POE_GIDNumer = 9043 AND POE_GIDLp < 300 AND POE_GIDLp NOT IN (4, 109, 102, 137, 6)"
  AFTER sql "SELECT 'pozycja ' || POE_GIDLp || ' pole ' || POE_Pozycja || ' ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9043 AND POE_GIDLp < 300 AND POE_GIDLp <> 102 AND POE_KwotaL <> 0 ORDER BY POE_GIDLp"
  EXPECT "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "pozycja 51 pole 45 8000.00"
         "pozycja 52 pole 46 1840.00"
         "pozycja 63 pole 17 6000.00"
         "pozycja 64 pole 18 480.00"
         "pozycja 65 pole 19 30000.00"
         "pozycja 66 pole 20 6900.00"
         "pozycja 70 pole 41 7580.00"
         "pozycja 73 pole 51 1840.00"
         "pozycja 94 pole 54 5740.00"
         "pozycja 111 pole 15 4000.00"
         "pozycja 112 pole 16 200.00"
         "pozycja 123 pole 21 12000.00"
         "pozycja 146 pole 40 52000.00"
         "pozycja 203 pole 203 1840.00"
         "pozycja 211 pole 211 7580.00"
         "pozycja 212 pole 212 7580.00"
         "pozycja 213 pole 213 1840.00"
         "pozycja 214 pole 214 1840.00"
         "pozycja 253 pole 253 8000.00"
  UNEXPECTED "[E]"
             "hyk:")
