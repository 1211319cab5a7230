# Terminal-script tests. Each file shell/scripts/*.test.cmake declares the tests of one script (or
# a table of cases of one script) with hyk_script_test; hyk_script_tests() registers every file.
#
# hyk_script_test(NAME
#     [EXPORT PROC] [ARGS A...]         the procedure hyk opens and its arguments
#     [SCRIPT FILE]                     the commands (a path relative to shell/scripts, or absolute)
#     [NEWDB demo|init|none]            the database it starts from (default demo, the sample)
#     [BEFORE A... [&& A...]]           hyk commands run on it first, e.g. BEFORE sql "UPDATE ..."
#     [ID_SQL QUERY]                    its last row's value replaces @ID@ in ARGS and AFTER
#     [AFTER A...]                      the read-back, e.g. AFTER sql "SELECT ..."
#     [EXPECT TEXT...]                  texts the output holds, in that order
#     [UNEXPECTED TEXT...]              texts it must not hold
#     [RC N] [READONLY] [MODE OCTAL] [TIMEOUT S] [DB FILE]
#     [GATEWAY [OPTION...]]             runs beside a stand-in gateway of its own started with the
#                                       options (tools/gateway/with_gateway.sh): its address stands
#                                       for @GATEWAY@
#     [TMPDIR]                          the run's temporary folder is DIR/tmp (made first)
#     [LISTFILES])                      the output ends with "plik PATH MODE" for each file and
#                                       folder the test's folder holds (paths relative to it)
# Each test works in a folder of its own, tests/NAME in the build tree, made anew when it starts and
# removed when it ends: its database (NAME.db, or DB) and whatever its run writes (exports, keys,
# certificates) stay in it. In ARGS, BEFORE, AFTER, ID_SQL, EXPECT and UNEXPECTED @DB@ stands for
# the database's path and @DIR@ for the folder. A text cannot hold a semicolon (CMake's list
# separator).
set(HYK_RUN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)

function(hyk_script_test name)
  cmake_parse_arguments(PARSE_ARGV 1 T "READONLY;TMPDIR;LISTFILES" "EXPORT;SCRIPT;NEWDB;ID_SQL;RC;MODE;TIMEOUT;DB"
                        "ARGS;BEFORE;AFTER;EXPECT;UNEXPECTED;GATEWAY")
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hyk_script_test(${name}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/tests/${name})
  if(NOT T_DB)
    set(T_DB ${name}.db)
  endif()
  set(db ${dir}/${T_DB})
  foreach(v ARGS BEFORE AFTER ID_SQL EXPECT UNEXPECTED)
    if(DEFINED T_${v})
      string(REPLACE "@DB@" "${db}" T_${v} "${T_${v}}")
      string(REPLACE "@DIR@" "${dir}" T_${v} "${T_${v}}")
    endif()
  endforeach()
  set(cmd)
  if(DEFINED T_GATEWAY OR "GATEWAY" IN_LIST T_KEYWORDS_MISSING_VALUES)
    set(cmd bash ${CMAKE_SOURCE_DIR}/tools/gateway/with_gateway.sh $<TARGET_FILE:hyk-gateway> ${T_GATEWAY} --)
  endif()
  list(APPEND cmd ${CMAKE_COMMAND} -DHYK=$<TARGET_FILE:hyk> -DWORK=${dir} -DDB=${db})
  if(DEFINED T_EXPORT)
    list(APPEND cmd -DEXPORT=${T_EXPORT})
  endif()
  if(T_SCRIPT)
    if(NOT IS_ABSOLUTE "${T_SCRIPT}")
      set(T_SCRIPT ${CMAKE_SOURCE_DIR}/shell/scripts/${T_SCRIPT})
    endif()
    list(APPEND cmd -DSCRIPT=${T_SCRIPT})
  endif()
  foreach(v NEWDB ID_SQL RC MODE)
    if(DEFINED T_${v})
      list(APPEND cmd "-D${v}=${T_${v}}")
    endif()
  endforeach()
  foreach(v READONLY TMPDIR LISTFILES)
    if(T_${v})
      list(APPEND cmd -D${v}=1)
    endif()
  endforeach()
  foreach(v ARGS BEFORE AFTER EXPECT UNEXPECTED)
    if(DEFINED T_${v})
      list(JOIN T_${v} "\;" joined)
      list(APPEND cmd "-D${v}=${joined}")
    endif()
  endforeach()
  add_test(NAME ${name} COMMAND ${cmd} -P ${HYK_RUN_SCRIPT})
  if(T_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  endif()
endfunction()

# Registers the tests of every *.test.cmake file of shell/scripts.
function(hyk_script_tests)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shell/scripts/*.test.cmake)
  foreach(f ${files})
    include(${f})
  endforeach()
endfunction()
