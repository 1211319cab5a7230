# The refund of VAT-7 (15) as the user types it, read back from the saved rows. Box 53 = input -
# output + box 52 (7820 - 4480 + 60 = 3400); box 54 typed 4000 is held to 3400, nothing is carried
# (58); the terms 60 and 180 days keep what was typed within the refund, the 25-day term is 0; the
# VAT-ZZ annex of box 64 takes the refund as its requested amount (item 13).
set(_v15 "E.POE_GIDTyp = 2768 AND E.POE_GIDNumer = 9070")
hyk_script_test(hyk_script_vat7_15_zwrot
  EXPORT VAT_7_15
  SCRIPT vat7_15_zwrot.txt
  ARGS --podnag 9070 --request 2 2015 11
  AFTER sql "SELECT 'boxy ' || group_concat(x, ' ') FROM (SELECT E.POE_GIDLp || '=' || printf('%.2f', E.POE_KwotaL) AS x FROM HYK.PodElem E WHERE ${_v15} AND E.POE_GIDLp IN (96, 97, 98, 147, 140, 150, 99) ORDER BY E.POE_GIDLp) UNION ALL SELECT 'vat-zz ' || E.POE_GIDLp || '=' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodElem E JOIN HYK.PodNag Z ON Z.PON_GIDTyp = E.POE_GIDTyp AND Z.PON_GIDNumer = E.POE_GIDNumer WHERE Z.PON_Glowna = 9070 AND Z.PON_GIDTyp = 2770 AND E.POE_GIDLp = 13"
  EXPECT "> press ?Cli_Zapisz"
         "boxy 96=60.00 97=3400.00 98=3400.00 99=0.00 140=2400.00 147=1000.00 150=0.00"
         "vat-zz 13=3400.00"
  UNEXPECTED "[E]" "? [" "hyk:")
