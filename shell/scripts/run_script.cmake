# Runs `hyk --script SCRIPT EXPORT ARGS` on a fresh database and checks that the output holds each
# of the texts in EXPECT (a list), in that order, none of the texts in UNEXPECTED, and that hyk
# ended with RC (default 0). Without SCRIPT the commands come from an empty stdin.
# The database is made first by `hyk --db DB NEWDB` (default demo, the sample; init, the company
# only; none, no file: then hyk must not leave one behind unless EXPORT is demo or init), and
# BEFORE (a list of hyk arguments, e.g. "sql;drop table HYK.PodNag", or several such lists separated
# by "&&") runs on it before EXPORT, and AFTER (one such list) after it: its output is checked with
# EXPORT's.
#   cmake -DHYK=... -DDB=... -DSCRIPT=... -DEXPORT=... [-DARGS="1;2"] -DEXPECT="a;b;c"
# With READONLY the file is made read-only before EXPORT runs; as root, whom file modes do not
# stop, EXPORT runs as the user nobody, and the test is skipped ("SKIP:") where nobody cannot run
# hyk.
#   cmake -DHYK=... -DDB=... -DSCRIPT=... -DEXPORT=... [-DARGS="1;2"] -DEXPECT="a;b;c"
#         [-DUNEXPECTED="x;y"] [-DRC=1] [-DNEWDB=init|none] [-DBEFORE="sql;..."] [-DAFTER="sql;..."]
#         [-DREADONLY=1] [-DMODE=600] [-DID_SQL="SELECT ..."] [-DABSENT="file;..."] [-DTMPDIR=1]
#         [-DLISTFILES=1]
#         -P run_script.cmake
# WORK: the test's own folder, made anew first; every command runs in it, and it is removed (with
# all that the run wrote there) when the test ends, whatever its outcome.
# RUN_IN: the folder the commands run in instead (a script's relative paths are relative to it);
# WORK still holds the database and goes at the end.
# ID_SQL: a query run on the database before EXPORT (after BEFORE); the value of its last row
# replaces @ID@ in ARGS and AFTER, for an export that takes the id of a row the sample made.
# @TODAY@ in EXPECT stands for the day the test runs (dd.mm.yyyy), the date a new declaration gets.
if(NOT DEFINED RC)
  set(RC 0)
endif()
set(wd)
if(WORK)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  set(wd WORKING_DIRECTORY "${WORK}")
endif()
if(RUN_IN)
  set(wd WORKING_DIRECTORY "${RUN_IN}")
endif()
# Removes the database and what the test keeps beside it; with WORK the whole folder.
macro(cleanup)
  file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
  file(REMOVE_RECURSE "${DB}-klucze")
  if(WORK)
    file(REMOVE_RECURSE "${WORK}")
  endif()
endmacro()
set(script_args)
if(SCRIPT)
  set(script_args --script "${SCRIPT}")
endif()
if(NOT DEFINED NEWDB)
  set(NEWDB demo)
endif()
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
# TMPDIR: the temporary folder of every command is the test's own (WORK/tmp).
if(TMPDIR AND WORK)
  file(MAKE_DIRECTORY "${WORK}/tmp")
  set(ENV{TMPDIR} "${WORK}/tmp")
endif()
# The user's key file (transfer passwords) of the test's own, beside its database, not in $HOME.
set(ENV{HYK_KLUCZE} "${DB}-klucze")
file(REMOVE_RECURSE "${DB}-klucze")
if(NOT NEWDB STREQUAL "none")
  execute_process(COMMAND "${HYK}" --db "${DB}" ${NEWDB} ${wd} INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
endif()
# MODE: the permissions the new database file must have (octal, as `stat -c %a` prints them).
if(MODE)
  execute_process(COMMAND stat -c %a "${DB}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "${MODE}")
    cleanup()
    message(FATAL_ERROR "${DB} has mode ${mode}, expected ${MODE}")
  endif()
endif()
# BEFORE may hold several commands, their argument lists separated by an element "&&", run in order.
set(before_command)
foreach(arg IN LISTS BEFORE ITEMS "&&")
  if(NOT arg STREQUAL "&&")
    list(APPEND before_command "${arg}")
  elseif(NOT "${before_command}" STREQUAL "")
    execute_process(COMMAND "${HYK}" --db "${DB}" ${before_command} ${wd} INPUT_FILE /dev/null RESULT_VARIABLE before_rc
                    TIMEOUT 60)
    if(NOT before_rc STREQUAL "0")
      cleanup()
      message(FATAL_ERROR "hyk ${before_command} ended with ${before_rc}")
    endif()
    set(before_command)
  endif()
endforeach()
if(ID_SQL)
  execute_process(COMMAND "${HYK}" --db "${DB}" sql "${ID_SQL}" ${wd} INPUT_FILE /dev/null
                  OUTPUT_VARIABLE id_out RESULT_VARIABLE id_rc TIMEOUT 60)
  string(STRIP "${id_out}" id_out)
  string(REGEX MATCH "[^\n]*$" id "${id_out}")
  if(NOT id_rc STREQUAL "0" OR NOT id MATCHES "^[0-9]+$")
    cleanup()
    message(FATAL_ERROR "ID_SQL gave no id (${id_rc}): ${id_out}")
  endif()
  string(REPLACE "@ID@" "${id}" ARGS "${ARGS}")
  string(REPLACE "@ID@" "${id}" AFTER "${AFTER}")
endif()
set(as_user)
if(READONLY)
  file(CHMOD "${DB}" PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    set(as_user setpriv --reuid=65534 --regid=65534 --clear-groups)
    execute_process(COMMAND ${as_user} "${HYK}" --help OUTPUT_VARIABLE probe ERROR_VARIABLE probe)
    if(NOT probe MATCHES "usage:")
      cleanup()
      message("SKIP: hyk cannot run as the user nobody here")
      return()
    endif()
  endif()
endif()
execute_process(COMMAND ${as_user} "${HYK}" --db "${DB}" ${script_args} "${EXPORT}" ${ARGS}
                ${wd} INPUT_FILE /dev/null
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
if(AFTER)
  execute_process(COMMAND ${as_user} "${HYK}" --db "${DB}" ${AFTER} ${wd} INPUT_FILE /dev/null
                  OUTPUT_VARIABLE after_out ERROR_VARIABLE after_err TIMEOUT 60)
  string(APPEND out "${after_out}")
  string(APPEND err "${after_err}")
endif()
# LISTFILES: what the run left in the test's folder, each path with its mode.
if(LISTFILES AND WORK)
  file(GLOB_RECURSE listed LIST_DIRECTORIES true RELATIVE "${WORK}" "${WORK}/*")
  list(SORT listed)
  foreach(f IN LISTS listed)
    execute_process(COMMAND stat -c %a "${WORK}/${f}" OUTPUT_VARIABLE m OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(APPEND out "plik ${f} ${m}\n")
  endforeach()
endif()
if(NEWDB STREQUAL "none" AND NOT EXPORT MATCHES "^(demo|init)$" AND EXISTS "${DB}")
  cleanup()
  message(FATAL_ERROR "hyk created ${DB}")
endif()
# ABSENT: files that must not be there once hyk has ended (e.g. what it keeps beside the database
# only while it runs).
set(left)
foreach(f IN LISTS ABSENT)
  if(EXISTS "${f}")
    list(APPEND left "${f}")
  endif()
endforeach()
if(left)
  cleanup()
  message("${out}${err}")
  message(FATAL_ERROR "left behind: ${left}")
endif()
cleanup()
message("${out}${err}")
if(NOT rc STREQUAL "${RC}")
  message(FATAL_ERROR "hyk ended with ${rc}, expected ${RC}")
endif()
set(rest "${out}${err}")
string(TIMESTAMP today "%d.%m.%Y")
string(REPLACE "@TODAY@" "${today}" EXPECT "${EXPECT}")
foreach(text IN LISTS EXPECT)
  string(FIND "${rest}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the output (in order): ${text}")
  endif()
  string(LENGTH "${text}" len)
  math(EXPR at "${at} + ${len}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
foreach(text IN LISTS UNEXPECTED)
  string(FIND "${out}${err}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "in the output, but should not be: ${text}")
  endif()
endforeach()
