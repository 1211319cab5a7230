# Runs run_script.cmake for a script whose defaults depend on the day it runs (HYK_DZIS when set,
# else the real date): the values the rules give for that day are put, before the run, in place of
# these names in the script (SCRIPT, written anew into the test's folder) and in EXPECT and
# UNEXPECTED:
#   @ROK@ @MC@ @MC1@ @KW@      today's year, month (two digits, and without a leading zero) and
#                              quarter: the user-defined and payroll declaration lists open on
#                              them, and their new declarations propose them
#   @P_ROK@ @P_MC@ @P_KW@      the month before today (December of the year before in January) and
#                              its quarter, the period being filed: what the VAT-7 family, VAT-UE,
#                              VAT-UEK and VAT-27 forms propose (a quarterly one the quarter)
#   @DZIS@ @KONIEC_MC@         today and the last day of today's month, dd-mm-yyyy as the VAT-ZD
#                              form's date spins show them (@TODAY@, run_script.cmake's, is today
#                              as dd.mm.yyyy)
#   @P_MC1@                    the month before today without a leading zero: the VAT and JPK
#                              lists open on it and the VAT-UE, VAT-UEK and VAT-27 propose it, as
#                              the VAT-7 form does
#   @P_KONIEC_MC@ @P_KONIEC_KW@  the last day of the proposed month and of its quarter, dd.mm.yyyy
#                              as the VAT-7 family's spins show them
#   @P_KONIEC_DNIA@            the last day of the proposed month, dd-mm-yyyy as the VAT-ZD form's
#                              date spins show it
#   @TERMIN_VAT7@              the 25th of the month after the proposed month (yyyy-mm-dd)
#   @TERMIN_VAT7K@             the 25th of the month after the proposed quarter
#   @TERMIN_PIT4@ @TERMIN_PIT8A@  the 20th and the 7th of the month after today's
#   @PYTANIE_KW@               in the script: "answer tak" when the proposed quarter ends after
#                              today (accepting it asks first), else a comment
#   @PYTANIE_JPK@              in the script: "answer tak" when the proposed month is that of the
#                              sample's accepted JPK_V7M (moved by the test to 10/2026), which the
#                              return differs from (accepting it asks first), else a comment
# None of the due dates moves past a weekend or a holiday: the payment lines take them as they are.
if(DEFINED ENV{HYK_DZIS} AND "$ENV{HYK_DZIS}" MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  set(dzien "$ENV{HYK_DZIS}")
else()
  string(TIMESTAMP dzien "%Y-%m-%d")
endif()
string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${dzien}")
set(r ${CMAKE_MATCH_1})
set(m ${CMAKE_MATCH_2})
set(d ${CMAKE_MATCH_3})

function(dni_miesiaca out rok mc)
  set(n 31)
  if(mc EQUAL 4 OR mc EQUAL 6 OR mc EQUAL 9 OR mc EQUAL 11)
    set(n 30)
  elseif(mc EQUAL 2)
    math(EXPR r4 "${rok} % 4")
    math(EXPR r100 "${rok} % 100")
    math(EXPR r400 "${rok} % 400")
    if(r400 EQUAL 0 OR (r4 EQUAL 0 AND NOT r100 EQUAL 0))
      set(n 29)
    else()
      set(n 28)
    endif()
  endif()
  set(${out} ${n} PARENT_SCOPE)
endfunction()
# The month after (rok, mc): the variables OUT_ROK and OUT_MC.
function(nastepny_miesiac out rok mc)
  math(EXPR mc "${mc} + 1")
  if(mc GREATER 12)
    set(mc 1)
    math(EXPR rok "${rok} + 1")
  endif()
  set(${out}_ROK ${rok} PARENT_SCOPE)
  set(${out}_MC ${mc} PARENT_SCOPE)
endfunction()
function(dwie_cyfry out n)
  if(n LESS 10)
    set(n "0${n}")
  endif()
  set(${out} "${n}" PARENT_SCOPE)
endfunction()
# yyyy-mm-dd
function(data out rok mc dz)
  dwie_cyfry(mc ${mc})
  dwie_cyfry(dz ${dz})
  set(${out} "${rok}-${mc}-${dz}" PARENT_SCOPE)
endfunction()

math(EXPR kw "(${m} - 1) / 3 + 1")
if(m EQUAL 1)
  math(EXPR p_rok "${r} - 1")
  set(p_mc 12)
else()
  set(p_rok ${r})
  math(EXPR p_mc "${m} - 1")
endif()
math(EXPR p_kw "(${p_mc} - 1) / 3 + 1")
dni_miesiaca(koniec ${r} ${m})
nastepny_miesiac(po_p ${p_rok} ${p_mc})
math(EXPR mc_po_kw "3 * ${p_kw}")
nastepny_miesiac(po_kw ${p_rok} ${mc_po_kw})
nastepny_miesiac(po ${r} ${m})
data(termin_vat7 ${po_p_ROK} ${po_p_MC} 25)
data(termin_vat7k ${po_kw_ROK} ${po_kw_MC} 25)
data(termin_pit4 ${po_ROK} ${po_MC} 20)
data(termin_pit8a ${po_ROK} ${po_MC} 7)
data(dzis ${r} ${m} ${d})
data(koniec_mc ${r} ${m} ${koniec})
dni_miesiaca(p_koniec ${p_rok} ${p_mc})
data(p_koniec_mc ${p_rok} ${p_mc} ${p_koniec})
dni_miesiaca(p_koniec ${p_rok} ${mc_po_kw})
data(p_koniec_kw ${p_rok} ${mc_po_kw} ${p_koniec})
# The proposed quarter has ended on its last day or before: a later month of the same quarter
# is today's, or its last month is today's and today is not its last day.
set(pytanie_kw "# the quarter has ended: nothing is asked")
if(p_rok EQUAL r AND p_kw EQUAL kw)
  math(EXPR ostatni_mc "3 * ${kw}")
  if(NOT (m EQUAL ostatni_mc AND d EQUAL koniec))
    set(pytanie_kw "answer tak")
  endif()
endif()

set(pytanie_jpk "# no accepted JPK of the month: nothing is asked")
if(p_rok EQUAL 2026 AND p_mc EQUAL 10)
  set(pytanie_jpk "answer tak")
endif()

dwie_cyfry(mc2 ${m})
dwie_cyfry(p_mc2 ${p_mc})
# dd-mm-yyyy, as the date spins show a day.
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3-\\2-\\1" dzis_spin "${dzis}")
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3-\\2-\\1" koniec_spin "${koniec_mc}")
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3-\\2-\\1" p_koniec_dnia "${p_koniec_mc}")
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3.\\2.\\1" p_koniec_mc "${p_koniec_mc}")
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3.\\2.\\1" p_koniec_kw "${p_koniec_kw}")
set(wartosci ROK=${r} MC=${mc2} MC1=${m} KW=${kw} P_ROK=${p_rok} P_MC=${p_mc2} P_MC1=${p_mc} P_KW=${p_kw} DZIS=${dzis_spin}
             P_KONIEC_DNIA=${p_koniec_dnia}
             KONIEC_MC=${koniec_spin} P_KONIEC_MC=${p_koniec_mc} P_KONIEC_KW=${p_koniec_kw} TERMIN_VAT7=${termin_vat7} TERMIN_VAT7K=${termin_vat7k}
             TERMIN_PIT4=${termin_pit4} TERMIN_PIT8A=${termin_pit8a})
macro(podstaw zmienna)
  foreach(w IN LISTS wartosci)
    string(REGEX MATCH "^([A-Z0-9_]+)=(.*)$" _ "${w}")
    string(REPLACE "@${CMAKE_MATCH_1}@" "${CMAKE_MATCH_2}" ${zmienna} "${${zmienna}}")
  endforeach()
endmacro()
message("dzień ${dzien}: ${wartosci}")
file(READ "${SCRIPT}" tekst)
string(REPLACE "@PYTANIE_KW@" "${pytanie_kw}" tekst "${tekst}")
string(REPLACE "@PYTANIE_JPK@" "${pytanie_jpk}" tekst "${tekst}")
podstaw(tekst)
get_filename_component(nazwa "${SCRIPT}" NAME)
set(SCRIPT "${CMAKE_CURRENT_BINARY_DIR}/${nazwa}")
file(WRITE "${SCRIPT}" "${tekst}")
podstaw(EXPECT)
podstaw(UNEXPECTED)
include(${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)
