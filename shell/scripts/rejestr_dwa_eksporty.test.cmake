# Two register-file exports at once into one export folder (10,002 purchases and, started while
# they are written, four sales): each writes a temporary file of its own, and the file under the
# name is one export's whole file, with no NUL byte and no line of the other; no temporary file
# stays behind. Each export says what it wrote, or, when the other's file is in place by the time
# its own documents are written, that it leaves that file as it is (asked, nobody answers: no).
hyk_script_test(hyk_rejestr_dwa_eksporty
  RUNNER rejestr_dwa_eksporty.sh
  ARGS @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "== A =="
         "/vat_r.txt"
         "== B =="
         "/vat_r.txt"
         "pliki: [vat_r.txt]"
         "NUL: 0"
         "plik jednego eksportu: tak"
  UNEXPECTED "[2861]")
