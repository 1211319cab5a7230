# An export or generation that writes no file ends with status 1, whatever it printed: the JPK
# into a folder that does not exist or onto a folder, the register file onto a folder or on a
# full disk (a file-size limit it passes); nothing is left under the name, and without the limit
# the same file is written (status 0).
add_test(NAME hyk_zapis_nieudany
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/zapis_nieudany.sh $<TARGET_FILE:hyk> ${CMAKE_BINARY_DIR}/zapis_nieudany.db
                 "== jpk_brak_folderu ==;status 1;! [904] Nieprawidłowa nazwa pliku: ;folder nie istnieje;hyk: export JPKGeneracjaXML failed;brak: nie ma;== jpk_folder ==;status 1;to nie jest nazwa pliku;hyk: export JPKGeneracjaXML failed;folder: directory [];== rejestr_folder ==;status 1;! [904] ;vat_r.txt pod tą nazwą istnieje coś, co nie jest zwykłym plikiem;hyk: export REJVAT2COMMA failed;vat_r.txt: directory;== rejestr_pelny_dysk ==;status 1;! [2861] Plik rejestru VAT nie został zapisany: zapis pliku ./vat_r.txt nie powiódł się: File too large;hyk: export REJVAT2COMMA failed;vat_r.txt: nie ma;ukryte: [];== rejestr_bez_limitu ==;status 0;! [8094] Zapisano plik rejestru VAT: ./vat_r.txt;vat_r.txt ponad limit")
set_tests_properties(hyk_zapis_nieudany PROPERTIES TIMEOUT 180)
