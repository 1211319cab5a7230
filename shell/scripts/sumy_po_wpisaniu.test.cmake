# A typed amount box reaches every total that adds it: on each VAT-7, VAT-7K and VAT-7D form of
# the newest official layouts, box 20 and box 46 typed and the declaration saved, the stored boxes
# hold what was typed and the stored totals are the sums of the stored boxes, as the official form
# relates them (the sums here are the test's own, by printed box number):
#   box 40 = 10 + 11 + 13 + 15 + 17 + 19 + 21 + 22 + 23 + 25 + 27 + 29 + 31 + 32 + 34
#   box 41 = 16 + 18 + 20 + 24 + 26 + 28 + 30 + 33 + 35 + 36 + 37 - 38 - 39
#   box 51 = 42 + 44 + 46 + 47 + 48 + 49 + 50
#   box 54 = box 41 - box 51 - box 52 - box 53 while box 41 exceeds box 51, else 0 (the monthly
#            and the VAT-7K forms; the VAT-7D's tax to pay follows its advances)
# Each case: id|form|with box 54.
set(hyk_sumy_pole "(SELECT IFNULL(SUM(E.POE_KwotaL), 0) FROM HYK.PodElem E WHERE E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_SubPozycja = 0 AND E.POE_Pozycja IN")
set(hyk_sumy_40 "${hyk_sumy_pole} (10, 11, 13, 15, 17, 19, 21, 22, 23, 25, 27, 29, 31, 32, 34))")
set(hyk_sumy_41 "(${hyk_sumy_pole} (16, 18, 20, 24, 26, 28, 30, 33, 35, 36, 37)) - ${hyk_sumy_pole} (38, 39)))")
set(hyk_sumy_51 "${hyk_sumy_pole} (42, 44, 46, 47, 48, 49, 50))")
macro(hyk_sumy_box n)
  set(b${n} "${hyk_sumy_pole} (${n}))")
endmacro()
foreach(n 20 40 41 46 51 52 53 54)
  hyk_sumy_box(${n})
endforeach()
set(hyk_sumy_54 "(CASE WHEN ${b41} - ${b51} > 0 THEN ${b41} - ${b51} - ${b52} - ${b53} ELSE 0 END)")
foreach(przypadek IN ITEMS "9009|vat7_20|1" "9049|vat7_19|1" "9043|vat7_18|1" "9011|vat7k_14|1"
                           "9062|vat7k_13|1" "9060|vat7k_12|1" "9058|vat7k_11|1" "9015|vat7d_8|0")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 id)
  list(GET p 1 nazwa)
  list(GET p 2 z54)
  set(sql "SELECT 'pole 20 ' || printf('%.2f', ${b20}) || ', pole 46 ' || printf('%.2f', ${b46}) || ', 40 ' || (CASE WHEN abs(${b40} - ${hyk_sumy_40}) < 0.005 THEN 'zgodne' ELSE 'niezgodne' END) || ', 41 ' || (CASE WHEN abs(${b41} - ${hyk_sumy_41}) < 0.005 THEN 'zgodne' ELSE 'niezgodne' END) || ', 51 ' || (CASE WHEN abs(${b51} - ${hyk_sumy_51}) < 0.005 THEN 'zgodne' ELSE 'niezgodne' END)")
  set(z54_tekst)
  if(z54)
    set(z54_tekst ", 54 zgodne")
    string(APPEND sql " || ', 54 ' || (CASE WHEN abs(${b54} - ${hyk_sumy_54}) < 0.005 THEN 'zgodne' ELSE 'niezgodne' END)")
  endif()
  string(APPEND sql " FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}")
  hyk_script_test(hyk_script_sumy_po_wpisaniu_${nazwa}
    EXPORT VAT_7
    SCRIPT sumy_po_wpisaniu.txt
    ARGS --podnag ${id} --request 2
    AFTER sql "${sql}"
    EXPECT "> type ?VAT7:Liczba_66 5000" "> press ?Cli_Zapisz" "pole 20 5000.00, pole 46 1234.00"
           "40 zgodne, 41 zgodne, 51 zgodne${z54_tekst}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
# The steps of the issue on VAT-7 (20) of 11/2026: box 20 typed, the declaration saved, its file
# carries the typed box and totals worked out again (not the 5805 and 5053 it had).
hyk_script_test(hyk_script_sumy_po_wpisaniu_eksport
  EXPORT VAT_7
  SCRIPT sumy_po_wpisaniu.txt
  ARGS --podnag 9009 --request 2
  AFTER EKSPORTXMLVAT7 9009 1
  EXPECT "> press ?Cli_Zapisz" "<P_20>5000</P_20>"
  UNEXPECTED "<P_41>5805</P_41>" "<P_54>5053</P_54>" "hyk:")
