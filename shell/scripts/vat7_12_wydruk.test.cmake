# Printing a VAT-7 (12) in "Bufor" saves it first: box 20 typed and printed is stored, and closing
# then asks nothing.
hyk_script_test(hyk_script_vat7_12_wydruk
  EXPORT VAT_7_12
  SCRIPT vat7_12_wydruk.txt
  ARGS --podnag 9072 --request 2 2012 12
  AFTER sql "SELECT 'pole 20: ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp = 58"
  EXPECT "> press Drukuj" "> menu 1" "> close" "pole 20: 3000.00"
  UNEXPECTED "[1213]" "[E]" "hyk:")
