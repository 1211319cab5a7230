# A register-file export ended by SIGTERM or SIGINT while it writes leaves nothing in the export
# folder (its hidden temporary file of the export's size stayed there): the process ends by the
# signal (128 + its number) and the folder is empty. Each case: the signal | its exit status.
foreach(przypadek IN ITEMS "TERM|143" "INT|130")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 sygnal)
  list(GET przypadek 1 status)
  hyk_script_test(hyk_rejestr_eksport_przerwany_${sygnal}
    RUNNER rejestr_eksport_przerwany.sh
    ARGS @EXPECT@ @UNEXPECTED@ ${sygnal}
    TIMEOUT 300
    EXPECT "przed sygnałem: [.vat_r.txt.XXXXXX ]"
           "koniec: ${status}"
           "pliki: []"
    UNEXPECTED "pliki: [.vat_r"
               "pliki: [vat_r")
endforeach()
