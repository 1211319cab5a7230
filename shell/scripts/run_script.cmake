# Runs `hyk --script SCRIPT EXPORT ARGS` on a fresh database and checks that the output holds each
# of the texts in EXPECT (a list), in that order, none of the texts in UNEXPECTED, and that hyk
# ended with RC (default 0). Without SCRIPT the commands come from an empty stdin.
#   cmake -DHYK=... -DDB=... -DSCRIPT=... -DEXPORT=... [-DARGS="1;2"] -DEXPECT="a;b;c"
#         [-DUNEXPECTED="x;y"] [-DRC=1] -P run_script.cmake
if(NOT DEFINED RC)
  set(RC 0)
endif()
set(script_args)
if(SCRIPT)
  set(script_args --script "${SCRIPT}")
endif()
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
execute_process(COMMAND "${HYK}" --db "${DB}" ${script_args} "${EXPORT}" ${ARGS}
                INPUT_FILE /dev/null
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
message("${out}${err}")
if(NOT rc STREQUAL "${RC}")
  message(FATAL_ERROR "hyk ended with ${rc}, expected ${RC}")
endif()
set(rest "${out}${err}")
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
