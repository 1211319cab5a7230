# Runs `hyk --script SCRIPT EXPORT` on a fresh database and checks that the output holds each of
# the texts in EXPECT (a list), in that order.
#   cmake -DHYK=... -DDB=... -DSCRIPT=... -DEXPORT=... -DEXPECT="a;b;c" -P run_script.cmake
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
execute_process(COMMAND "${HYK}" --db "${DB}" --script "${SCRIPT}" "${EXPORT}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm")
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "hyk ended with ${rc}")
endif()
set(rest "${out}")
foreach(text IN LISTS EXPECT)
  string(FIND "${rest}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the output (in order): ${text}")
  endif()
  string(LENGTH "${text}" len)
  math(EXPR at "${at} + ${len}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
