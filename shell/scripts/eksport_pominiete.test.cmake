# What an export file cannot carry is said in its log, not left out silently: the sample's CIT-8
# of 2025 is written in the one form the writer knows, CIT-8 (23) of 2016, with a warning naming
# the year and the form's namespace; the DRA of the sample's KEDU set holds 999.00 in component 38,
# which the file's item IV.13 never carries (always 0.00), named in a warning. Each file is still
# written (in the export folder the dialog proposes). Rows "NAME|PROCEDURE AND ARGUMENTS|FILE|WARNING".
foreach(przypadek IN ITEMS
    "cit8_2025|EKSPORTXMLCIT 9023 0|cit8.xml|[W] Zeznanie za rok 2025 zapisano w formie CIT-8 (23), wzór z 2016 roku (http://crd.gov.pl/wzor/2016/01/15/3111/): nowszej wersji formularza program nie zna"
    "kedu_skladnik_38|EKSPORTXMLZUS 1 0 @PUSTY@|kedu.xml|[W] Składnik 38 deklaracji DRA (999.00) nie trafia do pliku: pole IV.13 pliku KEDU ma zawsze wartość 0.00.")
  hyk_case("${przypadek}" nazwa okno plik ostrzezenie)
  string(REPLACE " " ";" okno "${okno}")
  list(TRANSFORM okno REPLACE "^@PUSTY@$" "")
  list(POP_FRONT okno procedura)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/eksport_pominiete_${nazwa}.txt)
  hyk_write_script(${skrypt} "answer ${plik}\n")
  hyk_script_test(hyk_script_eksport_pominiete_${nazwa}
    EXPORT ${procedura}
    ARGS ${okno}
    SCRIPT ${skrypt}
    LISTFILES
    EXPECT "${ostrzezenie}"
           "plik hyk_script_eksport_pominiete_${nazwa}-eksport/${plik} "
    UNEXPECTED "[E]")
endforeach()
