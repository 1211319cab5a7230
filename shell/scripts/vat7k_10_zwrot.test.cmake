# The refund of VAT-7K (10): a refund typed into box 55 goes whole to the 60-day term (box 57), a
# split into the three terms is kept as typed, and a refund typed again puts its whole amount into
# box 57 and empties the 25-day and 180-day terms (boxes 56 and 58); the stored rows hold that.
hyk_script_test(hyk_script_vat7k_10_zwrot
  EXPORT VAT_7
  SCRIPT vat7k_10_zwrot.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 10 AND PON_Status = 0"
  AFTER sql "SELECT group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp IN (98, 140, 147, 150) ORDER BY POE_GIDLp)"
  EXPECT "== Deklaracja VAT-7K (10) [VAT_7K_10] =="
         "> type ?VAT7:Liczba_98 1000"
         "?VAT7:Liczba_147 spin = 1000.00  \"57.\""
         "> type ?VAT7:Liczba_140 100"
         "?VAT7:Liczba_150 spin = 100.00  \"56.\""
         "?VAT7:Liczba_147 spin = 800.00  \"57.\""
         "?VAT7:Liczba_140 spin = 100.00  \"58.\""
         "> type ?VAT7:Liczba_98 600"
         "?VAT7:Liczba_150 spin = 0.00  \"56.\""
         "?VAT7:Liczba_147 spin = 600.00  \"57.\""
         "?VAT7:Liczba_140 spin = 0.00  \"58.\""
         "> press ?Cli_Zapisz"
         "98=600.00 140=0.00 147=600.00 150=0.00"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "hyk:")
