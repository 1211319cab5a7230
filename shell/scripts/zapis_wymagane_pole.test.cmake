# A plain save of a user-defined declaration with a required field left empty names the field in
# words, as the acceptance does, and the focus goes to it: a drop-down without choices (as a
# definition made before the designer refused it holds) and a text box, each made required on a
# new company's PIT-4R (changed, so without its checksum), whose company card lacks what a new
# PIT proposes for that field; nothing is stored. Each case:
# name|the field's ID|its change|its label|the card's column left empty.
foreach(przypadek IN ITEMS "lista|8|DPE_Typ = 12, DPE_Wyrazenie = '', DPE_Wymagane = '1'|8. Pełna nazwa|FRM_Nazwa"
                           "tekst|9|DPE_Wymagane = '1'|9. Kraj|FRM_Kraj")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa pole zmiana napis karta)
  hyk_script_test(hyk_script_zapis_wymagane_pole_${nazwa}
    EXPORT PONLISTA ARGS --aplikacja kadry 0
    SCRIPT zapis_wymagane_pole.txt
    NEWDB init
    BEFORE sql "UPDATE HYK.DefPodElem SET ${zmiana} WHERE DPE_ID = ${pole} AND DPE_DPNID = (SELECT DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = 'PIT-4R')"
        && sql "UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '' WHERE DPN_Symbol = 'PIT-4R'"
        && sql "UPDATE HYK.Firma SET ${karta} = ''"
    AFTER sql "SELECT 'deklaracje ' || count(*) FROM HYK.PodNag WHERE PON_TypPodatku = 207"
    EXPECT "> press ?Cli_Zapisz"
           "! [2861] Nie wypełniono wymaganego pola \"${napis}\". Deklaracji nie można zaakceptować ani zapisać bez jego wartości."
           "  focus: ?p${pole}"
           "deklaracje 0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
