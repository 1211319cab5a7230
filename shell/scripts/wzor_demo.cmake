# hyk_baza_demo(HYK DB RESULT [WORKING_DIRECTORY DIR]): DB as a fresh `hyk --db DB demo` leaves it.
# Where the test run made the sample once (HYK_DEMO_WZOR, by the fixture hyk_demo_wzor) the
# database and what the demo writes beside it are a copy of it (wzor_demo.sh); otherwise, and
# where that pattern cannot serve, the demo runs. RESULT: 0, or the demo's status.
set(HYK_WZOR_DEMO_SH ${CMAKE_CURRENT_LIST_DIR}/wzor_demo.sh)
function(hyk_baza_demo hyk db result)
  set(rc 1)
  if(NOT "$ENV{HYK_DEMO_WZOR}" STREQUAL "")
    execute_process(COMMAND bash "${HYK_WZOR_DEMO_SH}" copy "$ENV{HYK_DEMO_WZOR}" "${db}"
                    INPUT_FILE /dev/null RESULT_VARIABLE rc TIMEOUT 60)
  endif()
  if(NOT rc STREQUAL "0")
    execute_process(COMMAND "${hyk}" --db "${db}" demo ${ARGN} INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET
                    RESULT_VARIABLE rc TIMEOUT 300)
  endif()
  set(${result} "${rc}" PARENT_SCOPE)
endfunction()
