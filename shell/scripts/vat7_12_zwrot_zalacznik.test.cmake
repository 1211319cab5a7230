# The refund of VAT-7 (12) and its VAT-ZZ request. With a surplus of 7600 (box 47 typed 10000) and
# box 70 "tak", the requested amount typed on the VAT-ZZ tab (150) stays through a recalculation that
# leaves box 61 as it is (box 56 typed); box 61 typed 9000 comes back to the surplus, 7600, puts it
# into box 63 and overwrites the requested amount; box 61 typed -5 clears boxes 61 and 63 and the
# requested amount, and the whole surplus is carried over (box 65). The save stores that.
hyk_script_test(hyk_script_vat7_12_zwrot_zalacznik
  EXPORT VAT_7_12
  SCRIPT vat7_12_zwrot_zalacznik.txt
  ARGS --podnag 9072 --request 2 2012 12
  AFTER sql "SELECT 'element ' || POE_GIDLp || ': ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp IN (97, 98, 99, 147) UNION ALL SELECT 'vat-zz ' || E.POE_GIDLp || ': ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodNag Z JOIN HYK.PodElem E ON E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer WHERE Z.PON_Glowna = 9072 AND Z.PON_GIDTyp = 2770 AND E.POE_GIDLp = 13 ORDER BY 1"
  EXPECT "> type ?VatZZ:WnioskowanaKwotaZw 150"
         "> type ?VAT7:Liczba_93 0"
         "> select ?CurrentTab 7"
         "?VatZZ:WnioskowanaKwotaZw spin = 150.00"
         "> type ?VAT7:Liczba_98 9000"
         "?VAT7:Liczba_98 spin = 7600.00  \"61.\""
         "?VAT7:Liczba_147 spin = 7600.00  \"63.\""
         "?VAT7:Liczba_99 spin = 0.00  \"65.\""
         "> select ?CurrentTab 7"
         "?VatZZ:WnioskowanaKwotaZw spin = 7600.00"
         "> type ?VAT7:Liczba_98 -5"
         "> press ?Cli_Zapisz"
         "element 147: 0.00"
         "element 97: 7600.00"
         "element 98: 0.00"
         "element 99: 7600.00"
         "vat-zz 13: 0.00"
  UNEXPECTED "[E]" "stops")
