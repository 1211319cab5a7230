# A new VAT-27 (2) made from the list is numbered among the other declarations of its period, never
# counting its own header (stored when the window opened): December typed, then November, then
# December again, computed and saved, it is the month's first (nr 1) on a demo without a December
# VAT-27, and the second (nr 2) beside an accepted one of December. Each case: name|set-up|
# the December rows stored (number and status, in number order).
set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/vat27_numer_nowej.txt)
hyk_write_script(${skrypt} "select ?CurrentTab 2\npress ?PopupCheck\nmenu VAT27_2\ntype ?PON:Miesiac 12\ntype ?PON:Miesiac 11\ntype ?PON:Miesiac 12\npress ?PrzeliczButton\npress ?Cli_Zapisz\nclose\n")
hyk_vat27_kopia(grudniowa 77021 PON_TypPodatku 2026 12 3 1)
set(grudzien "SELECT 'grudzien ' || IFNULL(GROUP_CONCAT(PON_Numer || '/' || PON_Status, ' '), '-') FROM (SELECT PON_Numer, PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Rok = 2026 AND PON_Miesiac = 12 ORDER BY PON_Numer)")
foreach(przypadek IN ITEMS "sama|SELECT 1|grudzien 1/0" "druga|${grudniowa}|grudzien 1/1 2/0")
  hyk_case("${przypadek}" nazwa przed wynik)
  hyk_script_test(hyk_vat27_numer_nowej_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    BEFORE sql "${przed}"
    AFTER sql "${grudzien}"
    EXPECT "menu VAT27_2" "${wynik}"
    UNEXPECTED "[2862]" "[33]" "[E]" "hyk:")
endforeach()
