# The register import of the sample file (two documents and a refused line) while sqlite3 holds the
# database's write lock past the import's wait and then lets it go: the batch's transaction does
# not begin, so the import stops at once with the database's reason, says that nothing from line 1
# is stored, and no document of the file is in the register, neither then nor after the lock went.
add_test(NAME hyk_import_pod_blokada
         COMMAND bash ${CMAKE_SOURCE_DIR}/shell/scripts/import_pod_blokada.sh $<TARGET_FILE:hyk>
                 ${CMAKE_BINARY_DIR}/import_pod_blokada.db ${CMAKE_SOURCE_DIR}/shell/samples/vat_r.txt
                 "SELECT 'dokumenty ' || count(*) || ', kontrahenci ' || (SELECT count(*) FROM HYK.KntKarty WHERE KNT_Akronim IN ('ŁĄCZNIK', 'ŻUBR')) FROM HYK.TraNag WHERE TRN_DokumentObcy IN ('FV 101/10/2026', '15/FS/IMP')"
                 "--- system log: Import rejestru VAT.;+ Importowanie.;[E] Zapis partii importu nie powiódł się: database is locked;+ Zakończenie importu.;[E] Zaimportowano dokumentów: 0. Pominięto rekordów: 0. Pominięto dokumentów już zapisanych w rejestrze: 0. Import przerwany: od wiersza 1 nic nie zapisano.;== stored ==;dokumenty 0, kontrahenci 0"
                 "Zaimportowano: ;Dodano kontrahenta;[8090]")
set_tests_properties(hyk_import_pod_blokada PROPERTIES TIMEOUT 300)
