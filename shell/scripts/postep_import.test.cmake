# Long runs show their progress on standard error: the register import of a generated file, with
# standard error a file, gets a line a second with its title, level, record and both bars; Ctrl+C
# (SIGINT) mid-run breaks it off at the record in work: what its log counts is stored, the log says
# after which record it was broken off, and the run fails. The
# files are long enough for the run to outlast the first second on a fast machine too (the first
# line is due after one second), and for the break to reach the import well before its end.
hyk_script_test(hyk_postep_import
  RUNNER postep_import.cmake
  DEFS -DRECORDS=40000 -DMODE=lines)
hyk_script_test(hyk_postep_przerwanie
  RUNNER postep_import.cmake
  DEFS -DRECORDS=40000 -DMODE=break)
