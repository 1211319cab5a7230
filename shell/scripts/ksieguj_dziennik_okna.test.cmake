# "Księguj" posts the declaration as its window holds it: the journal chosen and not yet saved is
# the one posted into (not the one stored, nor a refusal when none is stored), and the row keeps
# it. Each case: name|declaration|GID type|posting tab|stored journal.
foreach(przypadek IN ITEMS "7k7_ksg|9076|7696|5|KSG" "7k7_brak|9076|7696|5|" "7_12_ksg|9072|2768|5|KSG")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 id)
  list(GET p 2 typ)
  list(GET p 3 ZAKLADKA)
  list(LENGTH p n)
  set(dziennik "")
  if(n GREATER 4)
    list(GET p 4 dziennik)
  endif()
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_ksieguj_dziennik_okna_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/ksieguj_dziennik_okna.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_ksieguj_dziennik_okna_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag ${id} --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 1, PON_Dziennik = '${dziennik}' WHERE PON_GIDNumer = ${id}"
        && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) VALUES (${typ}, ${id}, 1, 'VAT', 100, '222', '223')"
    AFTER sql "SELECT 'zapis ' || DZK_Symbol || ' ' || substr(DZK_Identyfikator, 1, 4) || ', deklaracja ' || PON_Dziennik || ' ' || PON_Zaksiegowano AS wynik FROM HYK.Dziennik JOIN HYK.Zrodla ON ZRO_DTNumer = DZK_GIDNumer JOIN HYK.PodNag ON PON_GIDNumer = ZRO_TrnNumer WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?PON:Dziennik VAT"
           "> press ?KsiegujButton"
           "?PON:Dziennik droplist = VAT (VAT | KSG | BNK) (disabled)"
           "zapis VAT VAT/, deklaracja VAT 1"
    UNEXPECTED "[2861]" "zapis KSG" "[E]")
endforeach()
