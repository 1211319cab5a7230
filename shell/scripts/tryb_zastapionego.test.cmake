# A tax file that replaces another user's file of mode 0666 (the JPK's XML, the register file) is its owner's only (0600), as a new file is: the mode of what stood at the name
# is not handed on.
add_test(NAME hyk_tryb_zastapionego
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tryb_zastapionego.sh $<TARGET_FILE:hyk> ${CMAKE_BINARY_DIR}/tryb_zastapionego.db
                 "jpk.xml status 0 600;vat_r.txt status 0 600 0 stary"
                 " 666")
set_tests_properties(hyk_tryb_zastapionego PROPERTIES TIMEOUT 120)
