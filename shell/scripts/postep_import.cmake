# The register import of a generated file of RECORDS purchases, run by `hyk ImportRejestruVat` on a
# fresh sample database with standard error a file, as the user sees it:
#   MODE=lines  the import runs to its end; its progress comes as lines on standard error, at most
#               one a second, each with the log's title, the open levels and both bars, the last
#               where the run ended;
#   MODE=break  Ctrl+C (SIGINT) is sent to hyk once the first progress line is out: the import stops
#               at the record in work, keeps what it imported, shows its log, which says it was
#               broken off after that record's line, and hyk ends with a failed run's status; the
#               count its log gives is the count stored.
#   cmake -DHYK=... -DDB=... -DRECORDS=N -DMODE=lines|break -P postep_import.cmake
cmake_policy(SET CMP0007 NEW)
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
set(ENV{HYK_KLUCZE} "${DB}-klucze")
file(REMOVE_RECURSE "${DB}-klucze")
include(${CMAKE_CURRENT_LIST_DIR}/wzor_demo.cmake)
hyk_baza_demo("${HYK}" "${DB}" rc)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "hyk demo ended with ${rc}")
endif()

# The records: the purchase of the sample file (shell/samples/vat_r.txt, line 1) under a contractor
# and numbers of its own, in ASCII so that the file needs no code page: 100.00 net at 23 %, payment
# form 2 due 26/10/19, gross 123.01 (a rounding line of 0.01).
string(REPEAT "," 19 before_payment)
string(REPEAT "," 21 before_lines)
string(REPEAT "," 68 after_lines)
set(amounts "7251804372${before_payment}2,26/10/19,123.01${before_lines}1,23.00,100.00,23.00${after_lines}")
set(data "${DB}.txt")
execute_process(
  COMMAND sh -c "i=1; while [ $i -le $0 ]; do
printf ',ZAKUP,26/10/05,26/10/03,,PST %d/2026,,1,,1,,,POSTEP,Firma Postep,,ul. Dluga 1,90-001,Lodz,%s\\r\\n' $i \"$1\"
i=$((i+1)); done >\"$2\""
          "${RECORDS}" "${amounts}" "${data}"
  RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "the records cannot be written: ${rc}")
endif()
file(WRITE "${DB}.script" "answer ${data}\n")

set(out_file "${DB}.out")
set(err_file "${DB}.err")
string(TIMESTAMP started "%s")
if(MODE STREQUAL "break")
  # A script's background job starts with SIGINT ignored: hyk gets it as a terminal would give it.
  execute_process(
    COMMAND sh -c "env --default-signal=INT \"$0\" --db \"$1\" --script \"$1.script\" ImportRejestruVat >\"$2\" 2>\"$3\" </dev/null &
p=$!; n=0
while [ $n -lt 300 ] && ! grep -q ' | step ' \"$3\"; do sleep 0.1; n=$((n+1)); done
kill -INT $p; wait $p; echo $?"
            "${HYK}" "${DB}" "${out_file}" "${err_file}"
    OUTPUT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 120)
else()
  execute_process(COMMAND "${HYK}" --db "${DB}" --script "${DB}.script" ImportRejestruVat
                  INPUT_FILE /dev/null OUTPUT_FILE "${out_file}" ERROR_FILE "${err_file}" RESULT_VARIABLE rc TIMEOUT 120)
endif()
string(TIMESTAMP ended "%s")
math(EXPR wall "${ended} - ${started}")
execute_process(COMMAND "${HYK}" --db "${DB}" sql "select count(*) from HYK.TraNag where TRN_DokumentObcy like 'PST %'"
                INPUT_FILE /dev/null OUTPUT_VARIABLE stored TIMEOUT 60)
string(REGEX MATCH "[0-9]+[ \t\r\n]*$" stored "${stored}")
string(STRIP "${stored}" stored)
file(READ "${out_file}" out)
file(READ "${err_file}" err)
# The run's files, and what the demo made beside its database.
string(REGEX REPLACE "\\.db$" "" base "${DB}")
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm" "${DB}-lock" "${base}_place.db" "${data}" "${DB}.script" "${out_file}"
     "${err_file}")
file(REMOVE_RECURSE "${DB}-klucze" "${base}-cert" "${base}-eksport" "${base}-gateway")
message("standard error:\n${err}")

# A run broken off fails (the rest of the file is not imported); one that ran to its end does not.
if(MODE STREQUAL "break")
  if(rc STREQUAL "0" OR NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "hyk ended with ${rc}, expected a failed run's status")
  endif()
elseif(NOT rc STREQUAL "0")
  message(FATAL_ERROR "hyk ended with ${rc}, expected 0")
endif()
if(NOT out MATCHES "Zaimportowano dokumentów: ([0-9]+)\\.")
  message(FATAL_ERROR "the import's log has no summary")
endif()
set(imported ${CMAKE_MATCH_1})
if(NOT stored STREQUAL imported)
  message(FATAL_ERROR "the log says ${imported} documents imported, the register holds ${stored}")
endif()

# Every line of standard error is a progress line of the import: in the run, the import's level
# (mostly with the record in work) and its step of the main bar; the last where the import ended.
# What is checked is measured on the run itself (the seconds its lines show, the record they name),
# never on how fast the machine is: no line within the run's first second, at most one a second,
# none past the end the last line shows, and a line once the run has lasted a second.
string(REPLACE "\n" ";" lines "${err}")
list(FILTER lines EXCLUDE REGEX "^$")
list(LENGTH lines count)
set(end_line "^Import rejestru VAT\\. \\| step 3/3 100% \\| record [0-4]/4 [0-9]+% \\| ([0-9]+) s$")
if(count EQUAL 0)
  # No line at all: right only for a run that ended within its first second (the whole call,
  # start-up included, is the most the run can have lasted).
  if(NOT wall LESS 1)
    message(FATAL_ERROR "no progress line in a run of ${wall} s")
  endif()
  message(FATAL_ERROR "the import ended within a second: ${RECORDS} records are too few to show its progress")
endif()
list(POP_BACK lines last)
if(NOT last MATCHES "${end_line}")
  message(FATAL_ERROR "not the import's last progress line: ${last}")
endif()
set(ended_at ${CMAKE_MATCH_1})
if(count LESS 2)
  message(FATAL_ERROR "only the closing progress line: none during a run that lasted ${ended_at} s")
endif()
# A line may fall between two levels (one closed, the next not yet open): the step alone.
set(run_line "^Import rejestru VAT\\. (\\| (Przygotowanie importu\\.|Importowanie\\.( > Dokument: PST ([0-9]+)/2026 26/10/03)?|Zakończenie importu\\.) )?\\| step [1-3]/3 (33|66|100)% \\| record [0-4]/4 (0|25|50|75|100)% \\| ([0-9]+) s$")
set(previous 0)
set(first_record)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "${run_line}")
    message(FATAL_ERROR "not a progress line of the import: ${line}")
  endif()
  set(seconds ${CMAKE_MATCH_7})
  if(CMAKE_MATCH_4 AND NOT first_record)
    set(first_record ${CMAKE_MATCH_4})
  endif()
  if(seconds LESS 1)
    message(FATAL_ERROR "a progress line within the run's first second: ${line}")
  endif()
  if(NOT seconds GREATER previous)
    message(FATAL_ERROR "two progress lines within a second: ${line}")
  endif()
  if(seconds GREATER ended_at)
    message(FATAL_ERROR "a progress line past the end of the run (${ended_at} s): ${line}")
  endif()
  set(previous ${seconds})
endforeach()
if(NOT first_record)
  message(FATAL_ERROR "no progress line shows the record in work")
endif()

if(MODE STREQUAL "break")
  # The break came after the first line: the record that line named was in work before it, so
  # the import stopped at or after it and before the file's end.
  math(EXPR reached "${first_record} - 1")
  if(imported LESS reached OR NOT imported LESS RECORDS)
    message(FATAL_ERROR "${imported} of ${RECORDS} documents imported, the first line named record ${first_record}: the import was not broken off at the record in work")
  endif()
  # The log says where: after the record in work, each line of the file one document imported.
  if(NOT out MATCHES "\\[E\\] Import przerwany przez użytkownika po rekordzie z wiersza ([0-9]+): dalszych wierszy pliku nie zaimportowano\\.")
    message(FATAL_ERROR "the import's log does not say it was broken off:\n${out}")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL imported)
    message(FATAL_ERROR "the log says the import was broken off after line ${CMAKE_MATCH_1}, while ${imported} documents were imported")
  endif()
else()
  if(NOT last MATCHES "record 4/4 100%")
    message(FATAL_ERROR "not the import's last progress line: ${last}")
  endif()
  if(NOT imported EQUAL RECORDS)
    message(FATAL_ERROR "${imported} of ${RECORDS} documents imported")
  endif()
endif()
