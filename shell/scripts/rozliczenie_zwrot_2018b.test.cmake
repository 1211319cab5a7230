# The settlement boxes of VAT-7 (17) 2018B as typed: box 52 is lowered to the tax to pay (5740.00)
# and box 54 becomes 0; with box 51 200.00 above box 41 and box 55 50.00 the surplus (56) is 250.00,
# box 52 falls to 0, and a refund of 300.00 typed in box 57 goes to the 60-day term (59) and both
# are lowered to the surplus, nothing carried forward (61).
hyk_script_test(hyk_script_rozliczenie_zwrot_2018b
  EXPORT VAT_7_17_2018B
  ARGS --podnag 9043 --request 2 2017 10
  SCRIPT rozliczenie_zwrot_2018b.txt
  AFTER sql "SELECT 'pole ' || POE_Pozycja || ' ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9043 AND POE_GIDLp IN (29, 70, 73, 93, 118, 94, 96, 97, 98, 150, 147, 140, 99) ORDER BY POE_Pozycja"
  EXPECT "> type ?VAT7:Liczba_93 6000"
         "?VAT7:Liczba_93 spin = 5740.00"
         "?VAT7:Liczba_94 spin = 0.00"
         "> type ?VAT7:Liczba_98 300"
         "?VAT7:Liczba_97 spin = 250.00"
         "?VAT7:Liczba_98 spin = 250.00"
         "?VAT7:Liczba_147 spin = 250.00"
         "> press ?Cli_Zapisz"
         "pole 41 7580.00"
         "pole 42 5940.00"
         "pole 51 7780.00"
         "pole 52 0.00"
         "pole 53 0.00"
         "pole 54 0.00"
         "pole 55 50.00"
         "pole 56 250.00"
         "pole 57 250.00"
         "pole 58 0.00"
         "pole 59 250.00"
         "pole 60 0.00"
         "pole 61 0.00"
  UNEXPECTED "[E]"
             "hyk:")
