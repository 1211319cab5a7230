# The refund split of the demo's VAT-7K (5) in "Bufor". Typing the refund (box 61) moves it whole to
# the 60-day term (box 63) and clears the 25-day one (box 62, typed for an earlier refund) and box 64. When the
# terms add up to the refund again (2000 + 1000) the save stores them; when they do not (2000 + 500)
# the check of the terms holds the save in its pass over the boxes, the declaration stays
# unsaved (the leaving question comes) and the stored boxes are those of before.
# Each case: name|box 64 typed|stored rows.
foreach(przypadek IN ITEMS "zgodny|1000|98=3000.00 99=621.00 140=1000.00 147=2000.00 150=0.00"
                           "niezgodny|500|98=0.00 99=3621.00 140=0.00 147=0.00 150=0.00")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 RESZTA)
  list(GET p 2 wiersze)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_zwrot_podzial_k5_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zwrot_podzial_k5.txt ${skrypt} @ONLY)
  if(nazwa STREQUAL "zgodny")
    set(pytanie)
    set(bez "[1213]")
  else()
    set(pytanie "[1213] Wprowadzono zmiany")
    set(bez)
  endif()
  hyk_script_test(hyk_script_zwrot_podzial_k5_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 5 AND PON_Status = 0"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDTyp = 7696 AND POE_GIDLp IN (98, 99, 140, 147, 150) ORDER BY POE_GIDLp)"
    EXPECT "== Deklaracja VAT-7K (5) [VAT_7K_5] =="
           "> type ?VAT7:Liczba_150 600"
           "?VAT7:Liczba_150 spin = 600.00  \"62.\""
           "> type ?VAT7:Liczba_98 3000"
           "?VAT7:Liczba_150 spin = 0.00  \"62.\""
           "?VAT7:Liczba_98 spin = 3000.00  \"61.\""
           "?VAT7:Liczba_147 spin = 3000.00  \"63.\""
           "?VAT7:Liczba_140 spin = 0.00  \"64.\""
           "> press ?Cli_Zapisz"
           ${pytanie}
           "${wiersze}"
    UNEXPECTED "[E]" "does not take" ${bez})
endforeach()
