# The definition designer's script on a fresh sample database, then what the script left behind:
# `hyk --script dpnlista.txt DPNLISTA` with the clipboard written to a file, the output checked
# for EXPECT (in order), the clipboard for CLIPBOARD, and `hyk demo` on the same database for
# DEMO (in order: the definitions with the state of their checksums).
#   cmake -DHYK=... -DDB=... -DSCRIPT=... -DEXPECT="a;b" -DCLIPBOARD="x" -DDEMO="c;d" -P run_dpnlista.cmake
set(clip "${DB}.clipboard")
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm" "${clip}")
# The user's key file (transfer passwords) of the test's own, beside its database, not in $HOME.
set(ENV{HYK_KLUCZE} "${DB}-klucze")
file(REMOVE_RECURSE "${DB}-klucze")
include(${CMAKE_CURRENT_LIST_DIR}/wzor_demo.cmake)
hyk_baza_demo("${HYK}" "${DB}" demo_rc)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "HYK_CLIPBOARD=${clip}" "${HYK}" --db "${DB}" --script "${SCRIPT}" DPNLISTA
                INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
message("${out}${err}")
function(in_order what text list)
  set(rest "${text}")
  foreach(t IN LISTS list)
    string(FIND "${rest}" "${t}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "not in the ${what} (in order): ${t}")
    endif()
    string(LENGTH "${t}" len)
    math(EXPR at "${at} + ${len}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "hyk ended with ${rc}")
endif()
in_order("output" "${out}${err}" "${EXPECT}")
if(NOT EXISTS "${clip}")
  message(FATAL_ERROR "the clipboard file was not written")
endif()
file(READ "${clip}" schowek)
in_order("clipboard" "${schowek}" "${CLIPBOARD}")
execute_process(COMMAND "${HYK}" --db "${DB}" demo INPUT_FILE /dev/null OUTPUT_VARIABLE demo ERROR_VARIABLE demoerr
                TIMEOUT 120)
message("${demo}")
in_order("demo" "${demo}" "${DEMO}")
file(REMOVE "${DB}" "${DB}-wal" "${DB}-shm" "${clip}")
file(REMOVE_RECURSE "${DB}-klucze")
