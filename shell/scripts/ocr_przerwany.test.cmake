# An OCR reading ended by SIGTERM, SIGINT or SIGHUP once the service's answer is in its private
# folder leaves nothing in the temporary folder (the folder hyk-ocr-XXXXXX stayed, with the
# answer): the process ends by the signal (128 + its number, printed as "koniec: N"; a reading that
# ends on its own just before the signal cleans up as well, so the status is not asserted). Each
# case: the signal | its status.
foreach(przypadek IN ITEMS "TERM|143" "INT|130" "HUP|129")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 sygnal)
  list(GET przypadek 1 status)
  hyk_script_test(hyk_ocr_przerwany_${sygnal}
    RUNNER ocr_przerwany.sh
    ARGS @EXPECT@ @UNEXPECTED@ ${sygnal}
    TIMEOUT 300
    EXPECT "przed sygnałem: [hyk-ocr-XXXXXX hyk-ocr-XXXXXX/OCRDOkument_"
           "koniec: "
           "pliki: []"
    UNEXPECTED "pliki: [hyk-ocr")
endforeach()
