# A pinned new record of the designer after a save with Ctrl: the saved record is the template of
# the next one. The definition and the field editor keep it the template of every further one (a
# plain save of the next returns to it); the column editor's further columns after a plain save
# start from the record the list handed over (a column name of its own, no sort number).
# Rows "NAME|SCRIPT|THE RECORD AFTER THE PLAIN SAVE (two texts)|WHAT IS STORED".
set(pinezka_szablon_sql_definicji "SELECT 'zapisane ' || group_concat(printf('%s/%d', DPN_Symbol, DPN_IloscStron), ' ') FROM (SELECT * FROM HYK.DefPodNag WHERE DPN_Symbol IN ('WZOR', 'INNY') ORDER BY DPN_ID)")
set(pinezka_szablon_sql_pola "SELECT 'zapisane ' || group_concat(printf('%s/%d', DPE_Nazwa, DPE_Strona), ' ') FROM (SELECT * FROM HYK.DefPodElem WHERE DPE_Nazwa IN ('Wzor A', 'Pole B') ORDER BY DPE_Lp)")
set(pinezka_szablon_sql_kolumny "SELECT 'zapisane ' || group_concat(printf('%s/%d', DPK_NazwaPola, DPK_Sortowanie), ' ') FROM (SELECT * FROM HYK.DefPodElemKolumny WHERE DPK_NazwaPola IN ('Wzor', 'Inna') ORDER BY DPK_Id)")
foreach(wiersz IN ITEMS
    "definicji|?DPN:Symbol entry = WZOR|?DPN:IloscStron spin = 5|zapisane WZOR/5 INNY/3"
    "pola|?DPE:Strona entry = 2|?DPE:Nazwa entry = Wzor A|zapisane Wzor A/2 Pole B/2"
    "kolumny|?DPK:NazwaPola entry = Pole8|?DPK:Sortowanie spin = 0|zapisane Wzor/7 Inna/7")
  hyk_case("${wiersz}" nazwa nastepny1 nastepny2 zapisane)
  hyk_script_test(hyk_script_pinezka_szablon_${nazwa}
    EXPORT DPNLISTA
    SCRIPT pinezka_szablon_${nazwa}.txt
    AFTER sql "${pinezka_szablon_sql_${nazwa}}"
    EXPECT "> press ?Cli_Zapisz"
           "${nastepny1}"
           "${nastepny2}"
           "> press ?Cli_Anuluj"
           "${zapisane}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
