# The end of the input closes the open windows without saving: a declaration the form primed is
# removed. Each case: the script, the window it opens, the type and first month of 2026 whose
# declarations are counted afterwards (the sample holds one such declaration of each), and whether
# the close asks to save (an untouched new declaration has nothing to save; a computed one has).
foreach(przypadek IN ITEMS "nowa|== Deklaracja VAT-7 (20) [VAT_7_20] ==|2768|11|nie pyta"
                           "podsumowanie|== Informacja VAT-UE (5) [VAT_UE_5] ==|7686|10|pyta")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 okno)
  list(GET przypadek 2 typ)
  list(GET przypadek 3 miesiac)
  list(GET przypadek 4 pytanie)
  set(pyta "[1213] Wprowadzono zmiany. Czy zapisać zmiany? = Nie")
  set(nie_pyta)
  if(pytanie STREQUAL "nie pyta")
    set(nie_pyta "[1213]")
    set(pyta)
  endif()
  hyk_script_test(hyk_script_koniec_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT koniec_${nazwa}.txt
    AFTER sql "SELECT 'deklaracji ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Rok = 2026 AND PON_Miesiac >= ${miesiac}"
    EXPECT "${okno}"
           "(end of input)"
           ${pyta}
           "deklaracji 1"
    UNEXPECTED "[E]"
               "= Tak" ${nie_pyta})
endforeach()
