# Terminal-script tests. Each file shell/scripts/*.test.cmake declares the tests of one script (or
# a table of cases of one script) with hyk_script_test; hyk_script_tests() registers every file.
#
# hyk_script_test(NAME
#     [EXPORT PROC] [ARGS A...]         the procedure hyk opens and its arguments
#     [SCRIPT FILE]                     the commands (a path relative to shell/scripts, or absolute)
#     [NEWDB demo|init|"init kwartalnie"|none]  the database it starts from (default demo, the
#                                       sample; "init kwartalnie": a quarterly filer's company)
#     [BEFORE A... [&& A...]]           hyk commands run on it first, e.g. BEFORE sql "UPDATE ..."
#     [ID_SQL QUERY]                    its last row's value replaces @ID@ in ARGS and AFTER
#     [AFTER A... [&& A...]]            the read-back, e.g. AFTER sql "SELECT ..."
#     [EXPECT TEXT...]                  texts the output holds, in that order (@TODAY@: the day
#                                       the test runs, dd.mm.yyyy, the date a new declaration gets)
#     [UNEXPECTED TEXT...]              texts it must not hold
#     [ABSENT FILE...]                  files the run must not leave behind
#     [SHEETS FILE...]                  workbooks the run writes, read back: the output ends with
#                                       "arkusz FILE: c1 | c2 | ..." for each row of each one
#                                       (a FILE with "*": the one new file it matches)
#     [RC N] [READONLY] [MODE OCTAL] [TIMEOUT S] [DB FILE]
#     [RUN_IN DIR]                      hyk runs in DIR, for a script whose paths are relative to it
#     [GATEWAY [OPTION...]]             beside a stand-in gateway of its own, started with OPTIONs
#                                       (tools/gateway/with_gateway.sh): @GATEWAY@ in the command's
#                                       arguments stands for its address
#     [TMPDIR]                          the run's temporary folder is DIR/tmp (made first)
#     [LISTFILES]                       the output ends with "plik PATH MODE" for each file and
#                                       folder the test's folder holds (paths relative to it)
#     [RUNNER FILE [DEFS -DV=X...]]     another runner of shell/scripts instead of run_script.cmake
#     [DAYS] [DAY YYYY-MM-DD])          DAYS: run as well on each of HYK_DNI_README (NAME@DAY), as
#                                       every test of a script the README's table names is; DAY:
#                                       the day the test runs on instead of HYK_DZIS
# A bash RUNNER is called as `bash FILE HYK DATABASE ARGS...`; in ARGS @EXPECT@ and @UNEXPECTED@
# stand for those texts, as one argument each (separated by ";"). A cmake RUNNER gets the
# definitions run_script.cmake would (but WORK) and DEFS. Such a runner runs in the test's folder
# through we_wlasnym_folderze.sh, which makes the folder and removes it when the runner ends.
# Each test works in a folder of its own, tests/NAME in the build tree, made anew when it starts and
# removed when it ends: its database (NAME.db, or DB) and whatever its run writes (exports, keys,
# certificates) stay in it. In ARGS, BEFORE, AFTER, ID_SQL, EXPECT, UNEXPECTED and ABSENT @DB@
# stands for the database's path and @DIR@ for the folder. A text cannot hold a semicolon (CMake's
# list separator).
set(HYK_RUN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)

# hyk_arg(VALUE) adds VALUE to the caller's command text cmd as one quoted argument;
# hyk_args(LIST) adds each element of the list variable LIST.
function(hyk_arg value)
  string(REPLACE "\\" "\\\\" a "${value}")
  string(REPLACE "\"" "\\\"" a "${a}")
  string(REPLACE "$" "\\$" a "${a}")
  set(cmd "${cmd} \"${a}\"" PARENT_SCOPE)
endfunction()
function(hyk_args list)
  foreach(x IN LISTS ${list})
    hyk_arg("${x}")
  endforeach()
  set(cmd "${cmd}" PARENT_SCOPE)
endfunction()

# hyk_join(OUT LIST): the elements of the list variable LIST in one text, separated by ";" (an
# empty element stays one).
function(hyk_join out list)
  set(text)
  set(first TRUE)
  foreach(t IN LISTS ${list})
    if(first)
      set(text "${t}")
      set(first FALSE)
    else()
      string(APPEND text ";${t}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A VAT-27 declaration of a script's own: the demo's accepted VAT-27 (2) filing copied under the
# given id, tax kind, year, month (which is also the quarter), form version and status. The kind
# may be "PON_TypPodatku" to keep the filing's own.
function(hyk_vat27_kopia out id rodzaj rok okres wersja status)
  set(${out} "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, ${id}, ${rodzaj}, ${rok}, ${okres}, ${okres}, ${wersja}, 1, ${status}, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = 3 AND PON_Status = 1" PARENT_SCOPE)
endfunction()

# hyk_formularz_wiersza(LIST I): the form a table row of a declaration test opens, from the row's
# elements I (the procedure and its arguments, separated by blanks; empty or missing: VAT_7, which
# opens the declaration's own form) and I + 1 (more of the header the set-up stores, e.g.
# ", PON_Wersja = 20"): procedura, argumenty and wersja_sql in the caller's scope.
function(hyk_formularz_wiersza lista indeks)
  set(procedura VAT_7)
  set(argumenty)
  set(wersja_sql)
  list(LENGTH ${lista} ile)
  if(ile GREATER indeks)
    list(GET ${lista} ${indeks} wywolanie)
    if(wywolanie)
      string(REPLACE " " ";" wywolanie "${wywolanie}")
      list(POP_FRONT wywolanie procedura)
      set(argumenty ${wywolanie})
    endif()
  endif()
  math(EXPR nastepny "${indeks} + 1")
  if(ile GREATER nastepny)
    list(GET ${lista} ${nastepny} wersja_sql)
  endif()
  set(procedura "${procedura}" PARENT_SCOPE)
  set(argumenty "${argumenty}" PARENT_SCOPE)
  set(wersja_sql "${wersja_sql}" PARENT_SCOPE)
endfunction()

function(hyk_script_test nazwa)
  cmake_parse_arguments(PARSE_ARGV 1 T "READONLY;TMPDIR;LISTFILES;DAYS" "EXPORT;SCRIPT;NEWDB;ID_SQL;RC;MODE;TIMEOUT;DB;RUN_IN;RUNNER;DAY"
                        "ARGS;BEFORE;AFTER;EXPECT;UNEXPECTED;ABSENT;SHEETS;GATEWAY;DEFS")
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hyk_script_test(${nazwa}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  # The README's example scripts (and a test marked DAYS) run once more on each of the other days:
  # a test of its own per day, NAME@DAY, in a folder of its own.
  set(dni "")
  if(T_SCRIPT)
    get_filename_component(skrypt "${T_SCRIPT}" NAME_WE)
    if(skrypt IN_LIST HYK_SKRYPTY_README)
      set(T_DAYS TRUE)
    endif()
  endif()
  if(T_DAYS)
    set(dni ${HYK_DNI_README})
  endif()
  set(T_DB_WZOR "${T_DB}")
  foreach(v ARGS BEFORE AFTER ID_SQL EXPECT UNEXPECTED ABSENT SHEETS DEFS)
    set(wzor_${v} "${T_${v}}")
  endforeach()
  foreach(dzien "" ${dni})
    if(dzien STREQUAL "")
      set(name ${nazwa})
    else()
      set(name ${nazwa}@${dzien})
    endif()
    set(dir ${CMAKE_BINARY_DIR}/tests/${name})
    set(T_DB "${T_DB_WZOR}")
    if(NOT T_DB)
      set(T_DB ${name}.db)
    endif()
    set(db ${dir}/${T_DB})
    foreach(v ARGS BEFORE AFTER ID_SQL EXPECT UNEXPECTED ABSENT SHEETS DEFS)
      if(DEFINED T_${v})
        set(T_${v} "${wzor_${v}}")
        string(REPLACE "@DB@" "${db}" T_${v} "${T_${v}}")
        string(REPLACE "@DIR@" "${dir}" T_${v} "${T_${v}}")
      endif()
    endforeach()
    # The command is put together as the text of an add_test call, one quoted argument each, so that
    # an empty argument stays an argument and a text with ";" stays one.
    set(cmd)
    if(T_RUNNER)
      hyk_arg(bash)
      hyk_arg(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/we_wlasnym_folderze.sh)
      hyk_arg(${dir})
      set(runner ${CMAKE_SOURCE_DIR}/shell/scripts/${T_RUNNER})
    endif()
    if(DEFINED T_GATEWAY OR "GATEWAY" IN_LIST T_KEYWORDS_MISSING_VALUES)
      hyk_arg(bash)
      hyk_arg(${CMAKE_SOURCE_DIR}/tools/gateway/with_gateway.sh)
      hyk_arg($<TARGET_FILE:hyk-gateway>)
      hyk_args(T_GATEWAY)
      hyk_arg(--)
    endif()
    if(T_RUNNER MATCHES "[.]sh$")
      hyk_arg(bash)
      hyk_arg(${runner})
      hyk_arg($<TARGET_FILE:hyk>)
      hyk_arg(${db})
      foreach(x IN LISTS T_ARGS)
        if(x STREQUAL "@EXPECT@" OR x STREQUAL "@UNEXPECTED@")
          string(REGEX REPLACE "^@(.*)@$" "\\1" v "${x}")
          hyk_join(x T_${v})
        endif()
        hyk_arg("${x}")
      endforeach()
    else()
      hyk_arg(${CMAKE_COMMAND})
      hyk_arg(-DHYK=$<TARGET_FILE:hyk>)
      if(NOT T_RUNNER)
        hyk_arg(-DWORK=${dir})
      endif()
      hyk_arg(-DDB=${db})
      if(DEFINED T_EXPORT)
        hyk_arg(-DEXPORT=${T_EXPORT})
      endif()
      if(T_SCRIPT)
        if(NOT IS_ABSOLUTE "${T_SCRIPT}")
          set(T_SCRIPT ${CMAKE_SOURCE_DIR}/shell/scripts/${T_SCRIPT})
        endif()
        hyk_arg(-DSCRIPT=${T_SCRIPT})
      endif()
      foreach(v NEWDB ID_SQL RC MODE RUN_IN)
        if(DEFINED T_${v})
          hyk_arg("-D${v}=${T_${v}}")
        endif()
      endforeach()
      foreach(v READONLY TMPDIR LISTFILES)
        if(T_${v})
          hyk_arg(-D${v}=1)
        endif()
      endforeach()
      foreach(v ARGS BEFORE AFTER EXPECT UNEXPECTED ABSENT SHEETS)
        if(DEFINED T_${v})
          hyk_join(joined T_${v})
          hyk_arg("-D${v}=${joined}")
        endif()
      endforeach()
      hyk_args(T_DEFS)
      hyk_arg(-P)
      if(T_RUNNER)
        hyk_arg(${runner})
      else()
        hyk_arg(${HYK_RUN_SCRIPT})
      endif()
    endif()
    cmake_language(EVAL CODE "add_test(NAME ${name} COMMAND${cmd})")
    if(T_TIMEOUT)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
    endif()
    if(T_RUN_IN)
      set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${T_RUN_IN})
    endif()
    # Every test that starts from the sample (a runner of its own may) takes the run's copy of it.
    set_property(TEST ${name} PROPERTY HYK_SKRYPTOWY 1)
    if(NOT DEFINED T_NEWDB OR T_NEWDB STREQUAL "demo" OR T_RUNNER)
      hyk_wzor_demo(${name})
    endif()
    # Where file modes do not stop root, run_script.cmake says it cannot run the test as another user.
    if(T_READONLY)
      set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP: ")
    endif()
    if(NOT dzien STREQUAL "")
      set_property(TEST ${name} PROPERTY HYK_DZIEN ${dzien})
    elseif(T_DAY)
      set_property(TEST ${name} PROPERTY HYK_DZIEN ${T_DAY})
    endif()
  endforeach()
endfunction()

# Statements, texts and paths that the tests of several files share: the sample's VAT-ZD links of
# November 2026, its accepted VAT-7 of November 2017 and the item 47 it names, the gateway address
# set-up, the checksum of the stored headers, the two-session scripts, a fourth quarter of VAT-27,
# the summary headers left without items and warning 18.
set(hyk_zd_link_glowna "sql;SELECT 'glowna 9009: VAT-ZD ' || ifnull((SELECT group_concat(PON_GIDNumer, ' ') FROM HYK.PodNag WHERE PON_Glowna = 9009 AND PON_GIDTyp = 7714), '-') || ', 195 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9009 AND POE_GIDLp = 195) || ', 196 ' || (SELECT printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9009 AND POE_GIDLp = 196)")
set(hyk_zd_link_status "sql;SELECT 'zawiadomienie ' || PON_GIDNumer || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_Glowna = 9009 AND PON_GIDTyp = 7714")
set(zapisana_vat7_17 "PON_GIDTyp = 2768 AND PON_Rok = 2017 AND PON_Miesiac = 11 AND PON_Status = 1")
set(zapisana_poz47 ", pozycja 47 (poz. 43 formularza) \"Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto\": wartość")
set(hyk_bramka_adres "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '@GATEWAY@' WHERE USU_Nazwa = 'AdresBramki'")
set(hyk_zakres_sumy "COUNT(*) * 1000000007 + SUM(PON_GIDNumer * 31 + PON_Rok * 37 + PON_Miesiac * 41 + PON_Status * 43 + PON_Numer * 47 + PON_TStamp % 1000003)")
set(hyk_dwie_sesje ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje)
set(hyk_vat27_okno_iv_kwartal "sql;INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77004, PON_TypPodatku, 2015, 4, 4, 1, 1, 0, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_TypPodatku = 24 AND PON_Korekta = 0 AND PON_Status = 1")
set(hyk_bez_pozycji "SELECT 'bez pozycji ' || COUNT(*) FROM HYK.PodNag P WHERE P.PON_GIDTyp IN (7686, 7689) AND NOT EXISTS (SELECT 1 FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer)")
set(hyk_ostrzezenie_18 "? [18] Nie udało się usunąć rekordu PodNag. Czy ponowić próbę?")

# Writes a script that a table of tests makes when the build is configured, only when its text is
# new: configuring again with nothing changed leaves the build tree as it was.
function(hyk_write_script file text)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()

# hyk_skrypt_tabeli(OUT NAME COMMANDS): the commands of a table row (separated by "~") written as
# the script tests/NAME.txt of the build tree (only when its text is new); OUT: its path.
function(hyk_skrypt_tabeli out nazwa polecenia)
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  set(plik ${CMAKE_BINARY_DIR}/tests/${nazwa}.txt)
  hyk_write_script(${plik} "${polecenia}\n")
  set(${out} ${plik} PARENT_SCOPE)
endfunction()

# hyk_case(TEXT VAR...) splits a row "a|b|c" of a table of cases into the variables VAR... in the
# caller's scope.
macro(hyk_case text)
  string(REPLACE "|" ";" _hyk_case "${text}")
  set(_hyk_i 0)
  foreach(_hyk_var ${ARGN})
    list(GET _hyk_case ${_hyk_i} ${_hyk_var})
    math(EXPR _hyk_i "${_hyk_i} + 1")
  endforeach()
endmacro()

# The demo's declarations of the VAT-7 family on the shared window, one row each: name, PON_GIDNumer,
# the PON_Wersja it is made (empty: as stored), title, procedure. VAT-7 (19) and (18) are made of
# the VAT-7 (20) declaration.
set(HYK_VAT7_RODZINA "7k13|9062||VAT-7K (13)|VAT_7K_13" "7_20|9003||VAT-7 (20)|VAT_7_20"
                     "7_19|9003|20|VAT-7 (19)|VAT_7_19" "7_18|9003|19|VAT-7 (18)|VAT_7_18")

# The sample's VAT-7 (17) of October 2017 in "Bufor" (9043, its VAT-ZD annex 9044) as the exports of
# the two editions of VAT-7 (17) open it, one row each: name, export, its arguments after the
# request (edition 2018 takes the declaration's id as a third one).
set(HYK_EDYCJE_17_PAZDZIERNIK "2018b|VAT_7_17_2018B|2017,10" "2018|VAT_7_17_2018|2017,10,9043")

# A row "NAME|EXPORT|ARG,ARG..." taken apart into nazwa, eksport and the list okres.
macro(hyk_wiersz_eksportu wiersz)
  string(REPLACE "|" ";" _hyk_wiersz "${wiersz}")
  list(GET _hyk_wiersz 0 nazwa)
  list(GET _hyk_wiersz 1 eksport)
  list(GET _hyk_wiersz 2 okres)
  string(REPLACE "," ";" okres "${okres}")
endmacro()

# Registers the tests of every *.test.cmake file of shell/scripts.
# The sample database made once per test run (shell/scripts/wzor_demo.sh), for the tests that
# start from a fresh `hyk demo`: they copy it (the same state, in milliseconds instead of seconds).
# The fixture's setup makes it before the first of them runs and its cleanup removes it after the
# last; a test run outside ctest makes its own demo.
set(HYK_WZOR_DEMO ${CMAKE_BINARY_DIR}/tests/_wzor_demo/wzor.db)
# The day the scripts take for today (yyyy-mm-dd).
set(HYK_DZIS 2026-12-31)
# The other days the README's commands and the scripts of its table run on: the real date ("dzis",
# no HYK_DZIS), the weeks after a year ends (December closed, its returns due on the 25th, the
# month after), a leap day and the end of another year. They type the periods they work on.
set(HYK_DNI_README dzis 2027-01-01 2027-01-25 2027-02-01 2028-02-29 2027-12-31)
# The README and the documents it links: readme.sh runs the commands of all of them, and the table
# of example scripts is found in whichever holds it.
file(GLOB HYK_DOKUMENTY CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
list(PREPEND HYK_DOKUMENTY ${CMAKE_SOURCE_DIR}/README.md)
# The example scripts the README's table names (a `*` stands for every script of that prefix).
function(hyk_skrypty_readme out)
  # Each document's lines, with what CMake's lists would take for their own syntax (";", and the
  # brackets, across which a list does not split) left out: the table holds neither in its names.
  set(linie)
  foreach(d IN LISTS HYK_DOKUMENTY)
    file(READ ${d} tekst)
    string(REGEX REPLACE "[][;]" "" tekst "${tekst}")
    string(REPLACE "\n" ";" l "${tekst}")
    list(APPEND linie "" ${l})
  endforeach()
  set(w_tabeli FALSE)
  set(nazwy)
  foreach(l IN LISTS linie)
    if(l STREQUAL "| procedure | window | scripts (examples) |")
      set(w_tabeli TRUE)
    elseif(w_tabeli AND NOT l MATCHES "^[|]")
      break()
    elseif(w_tabeli AND l MATCHES "^[|][^|]*[|][^|]*[|]([^|]*)[|]$")
      string(REGEX MATCHALL "`[a-z0-9_*]+`" n "${CMAKE_MATCH_1}")
      foreach(x IN LISTS n)
        string(REPLACE "`" "" x "${x}")
        file(GLOB pliki RELATIVE ${CMAKE_SOURCE_DIR}/shell/scripts ${CMAKE_SOURCE_DIR}/shell/scripts/${x}.txt)
        foreach(p IN LISTS pliki)
          # What the README offers as an example runs as it stands: a template (its test fills in
          # @NAME@ placeholders) is named NAME.txt.in, out of the table's patterns.
          file(STRINGS ${CMAKE_SOURCE_DIR}/shell/scripts/${p} szablon REGEX "@[A-Z_]+@")
          if(szablon)
            message(FATAL_ERROR "shell/scripts/${p}, an example of the README's table, is a template: ${szablon}")
          endif()
          string(REGEX REPLACE "[.]txt$" "" p "${p}")
          list(APPEND nazwy ${p})
        endforeach()
      endforeach()
    endif()
  endforeach()
  set(${out} ${nazwy} PARENT_SCOPE)
endfunction()
hyk_skrypty_readme(HYK_SKRYPTY_README)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HYK_DOKUMENTY})
function(hyk_wzor_demo name)
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED hyk_wzor_demo)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "HYK_DEMO_WZOR=${HYK_WZOR_DEMO}")
endfunction()

function(hyk_script_tests)
  add_test(NAME hyk_wzor_demo_przygotuj
           COMMAND bash ${CMAKE_SOURCE_DIR}/shell/scripts/wzor_demo.sh make $<TARGET_FILE:hyk> ${HYK_WZOR_DEMO})
  set_tests_properties(hyk_wzor_demo_przygotuj PROPERTIES FIXTURES_SETUP hyk_wzor_demo TIMEOUT 300)
  add_test(NAME hyk_wzor_demo_usun COMMAND bash ${CMAKE_SOURCE_DIR}/shell/scripts/wzor_demo.sh remove ${HYK_WZOR_DEMO})
  set_tests_properties(hyk_wzor_demo_usun PROPERTIES FIXTURES_CLEANUP hyk_wzor_demo)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shell/scripts/*.test.cmake)
  foreach(f ${files})
    include(${f})
  endforeach()
  # The tests of the files that register their own commands (two-session and locking runners)
  # start from the sample as well.
  get_property(wszystkie DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY TESTS)
  foreach(t IN LISTS wszystkie)
    # Every test's hyk runs on one fixed day (the scripts' periods and default dates are written
    # for it), whatever day the suite runs; a day's run of a README script on its own day, and its
    # run on the real date without any.
    get_test_property(${t} HYK_DZIEN dzien)
    if(NOT dzien)
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "HYK_DZIS=${HYK_DZIS}")
    elseif(dzien STREQUAL "dzis")
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT_MODIFICATION "HYK_DZIS=unset:")
    else()
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "HYK_DZIS=${dzien}")
    endif()
    get_test_property(${t} HYK_SKRYPTOWY skryptowy)
    if(NOT skryptowy AND NOT t MATCHES "^hyk_wzor_demo_")
      hyk_wzor_demo(${t})
    endif()
  endforeach()
endfunction()
