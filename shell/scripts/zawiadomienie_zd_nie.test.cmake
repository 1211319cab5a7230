# Box 69 "2. nie" stores no VAT-ZD attachment count, also where the box has no handler of its own
# (VAT-7K (14) and (13)): the count of the generated position does not stay behind, and the
# creditor position goes with the save. Each case: name | the change made first | its title.
foreach(przypadek IN ITEMS
    "7k14||Deklaracja VAT-7K (14) [VAT_7K_14]"
    "7k13|PON_Wersja = 13|Deklaracja VAT-7K (13) [VAT_7K_13]")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 zmiana)
  list(GET przypadek 2 tytul)
  set(przed sql "SELECT 1")
  if(zmiana)
    set(przed sql "UPDATE HYK.PodNag SET ${zmiana} WHERE PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Rok = 2026 AND PON_Miesiac = 3 AND PON_Status = 0")
  endif()
  hyk_script_test(hyk_script_zawiadomienie_zd_nie_${nazwa}
    EXPORT VAT_7
    SCRIPT zawiadomienie_zd_nie.txt
    ARGS --podnag @ID@ --request 2
    BEFORE ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 3 AND PON_Status = 0"
    AFTER sql "SELECT 'pole 195 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 195) || ', załączników ' || (SELECT printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 196) || ', pozycji wierzyciela ' || (SELECT COUNT(*) FROM HYK.PodElemDok D JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer WHERE Z.PON_Glowna = @ID@ AND D.PED_StronaWD = 0)"
    EXPECT "== ${tytul} =="
           "> press ?btnPrzelczVATZD"
           "> press ?Cli_Zapisz"
           "pole 195 0, załączników 0, pozycji wierzyciela 0"
    UNEXPECTED "[E]"
               "? ["
               "hyk:")
endforeach()
