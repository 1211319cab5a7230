# The register import of 10,000 documents through the register window, ended in the middle (each
# case's runner says how), leaves stored rows that agree: every document with its key row of the
# register list, each period's totals the sums of its VAT lines, the closing line counting exactly
# the documents stored; the same file imported again stores the rest. The file-size limit of 16,000
# KiB lets the first batch (5,000 records, some 12.5 MB of write-ahead log) be stored and fails the
# second one's write while it is open.
add_library(maly_cache_stron MODULE ${CMAKE_CURRENT_LIST_DIR}/maly_cache_stron.c)
target_link_libraries(maly_cache_stron PRIVATE PkgConfig::SQLITE3)
add_test(NAME hyk_import_limit_pliku
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/import_przerwany.sh $<TARGET_FILE:hyk>
                 ${CMAKE_BINARY_DIR}/import_limit_pliku.db 10000 limit 16000 $<TARGET_FILE:maly_cache_stron>)
foreach(sygnal KILL HUP)
  string(TOLOWER ${sygnal} nazwa)
  add_test(NAME hyk_import_sygnal_${nazwa}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/import_przerwany.sh $<TARGET_FILE:hyk>
                   ${CMAKE_BINARY_DIR}/import_sygnal_${nazwa}.db 10000 ${sygnal})
endforeach()
set_tests_properties(hyk_import_limit_pliku hyk_import_sygnal_kill hyk_import_sygnal_hup PROPERTIES TIMEOUT 300)
