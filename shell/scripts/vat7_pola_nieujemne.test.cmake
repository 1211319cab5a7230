# A negative typed into a box that the version's file takes only as 0 or more is refused at the box
# with 2861 naming it as the form prints it, and the box keeps 0: on every version of the VAT-7 family whose file the gate
# checks, the older generations' windows too, for box 84 (the correction under art. 89b(4)), which
# has no handler of its own, and for box 96 (the cash-register relief refunded) where a window lets
# it be typed. The boxes come from the table the schemas' generator writes beside the schemas
# (tools/schematy_vat7.py). Each row types -100 into the box of a stored declaration in "Bufor",
# saves, and reads the stored item back (a box not stored is 0). Rows "NAME|PON_GIDNumer|TAB|ITEM|
# the PON_Wersja the declaration is made of (empty: as stored; VAT-7 (19) is made of the VAT-7 (20)
# 9003)".
# One box typed with an amount of the sign it refuses, then `dalej` (the user's next step, or
# nothing), saved; the stored item is `zapisane`.
function(vat7_znak_pola nazwa id zakladka pole wersja wpis znak przyjmuje dalej zapisane)
  set(przed)
  if(wersja)
    set(przed sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE PON_GIDNumer = ${id}")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/${nazwa}.txt
                   "select ?CurrentTab ${zakladka}\ntype ?VAT7:Liczba_${pole} ${wpis}\n${dalej}press ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    BEFORE ${przed}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/${nazwa}.txt
    AFTER sql "SELECT 'zapisane ${pole}=' || printf('%.2f', COALESCE((SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = ${pole}), 0))"
    EXPECT "> type ?VAT7:Liczba_${pole} ${wpis}"
           "! [2861] Kwota ${wpis} w polu ${ARGN}"
           " nie może być ${znak}: pole przyjmuje 0 lub ${przyjmuje}. Kwota nie została przyjęta."
           "zapisane ${pole}=${zapisane}"
    UNEXPECTED "[E]" "the script stops" "w polu ?VAT7:Liczba_")
endfunction()
# The box as some of the versions print it (the refusal names it so; the others' by the table above).
set(hyk_vat7_nr_vat7_20 "nr 36")
set(hyk_vat7_nr_vat7k_14 "nr 36")
set(hyk_vat7_nr_vat7_20_84 "nr 50")

foreach(przypadek IN ITEMS
    "vat7_9|9087|2|116|" "vat7_9_96|9087|3|96|" "vat7_10|9088|2|116|" "vat7_11|9089|2|116|" "vat7_12|9072|2|116|" "vat7_13|9074|2|116|"
    "vat7_14|9078|2|116|" "vat7_15|9070|2|116|" "vat7_15_96|9070|3|96|" "vat7_16|9064|2|116|" "vat7_17|9043|2|116|" "vat7_17_84|9043|3|84|"
    "vat7_18|9049|3|116|" "vat7_18_96|9049|3|96|" "vat7_18_84|9049|3|84|" "vat7_19|9003|3|116|20" "vat7_19_84|9003|3|84|20"
    "vat7_20|9009|3|116|" "vat7_20_84|9009|3|84|"
    "vat7k_5|9091|2|116|" "vat7k_5_96|9091|3|96|" "vat7k_6|9073|2|116|" "vat7k_6_96|9073|3|96|" "vat7k_7|9076|2|116|" "vat7k_7_96|9076|3|96|" "vat7k_8|9080|2|116|" "vat7k_9|9068|2|116|"
    "vat7k_10|9066|2|116|" "vat7k_11|9058|2|116|" "vat7k_11_84|9058|3|84|" "vat7k_12|9060|3|116|" "vat7k_12_96|9060|3|96|"
    "vat7k_12_84|9060|3|84|" "vat7k_13|9062|3|116|" "vat7k_13_84|9062|3|84|" "vat7k_14|9011|3|116|"
    "vat7k_14_84|9011|3|84|" "vat7d_2|9093|2|116|" "vat7d_3|9094|2|116|" "vat7d_4|9095|2|116|" "vat7d_5|9097|2|116|"
    "vat7d_6|9099|2|116|" "vat7d_7|9101|2|116|" "vat7d_8|9015|2|116|" "vat7d_8_84|9015|3|84|")
  hyk_case("${przypadek}" nazwa id zakladka pole wersja)
  vat7_znak_pola(vat7_pola_nieujemne_${nazwa} ${id} ${zakladka} ${pole} "${wersja}" -100 ujemna "kwotę dodatnią" "" 0.00
                 ${hyk_vat7_nr_${nazwa}})
endforeach()

# A positive amount typed into the debtor's input-tax correction under art. 89b(1), which the version's
# file takes only as 0 or less, is refused at the box with 2861 naming it, and the box keeps 0; a
# negative is taken. On every version of the VAT-7 family that has the box (VAT-7 (15) on, VAT-7K (9)
# on, VAT-7D (6) on). Rows "NAME|PON_GIDNumer|TAB|the PON_Wersja the declaration is made of (empty:
# as stored)".
foreach(przypadek IN ITEMS
    "vat7_15|9070|3|" "vat7_16|9064|3|" "vat7_17|9043|3|" "vat7_18|9049|3|" "vat7_19|9003|3|20" "vat7_20|9009|3|"
    "vat7k_9|9068|3|" "vat7k_10|9066|3|" "vat7k_11|9058|3|" "vat7k_12|9060|3|" "vat7k_13|9062|3|" "vat7k_14|9011|3|"
    "vat7d_6|9099|3|" "vat7d_7|9101|3|" "vat7d_8|9015|3|")
  hyk_case("${przypadek}" nazwa id zakladka wersja)
  vat7_znak_pola(vat7_pola_niedodatnie_${nazwa} ${id} ${zakladka} 83 "${wersja}" 100 dodatnia "kwotę ujemną"
                 "type ?VAT7:Liczba_83 -40\n" -40.00)
endforeach()
