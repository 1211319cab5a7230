# The field designer refuses what a declaration could never compute or fill, at the field's save
# and naming the field: a formula that reads its own field (p11*2 on field 11), one that closes a
# cycle through the formulas of other fields (p5+1, where field 5 reads field 4 and field 4 is
# made to read field 11), and a required drop-down without the query of its choices. Mended, each
# is saved; the stored fields hold what was mended.
hyk_script_test(hyk_script_projektant_cykl
  EXPORT DPNLISTA
  SCRIPT projektant_cykl.txt
  BEFORE sql "UPDATE HYK.DefPodElem SET DPE_Wyrazenie = 'p11*1' WHERE DPE_DPNID = 1 AND DPE_ID = 4"
  AFTER sql "SELECT 'pole ' || DPE_ID || ' typ ' || DPE_Typ || ' [' || DPE_Wyrazenie || '] wymagane [' || DPE_Wymagane || ']' FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID > 10 ORDER BY DPE_ID"
  EXPECT "> type ?DPE:Wyrazenie p11*2"
         "! [2861] Wyrażenia pola 19 \"Zła formuła\" (ID 11) nie można obliczyć: odczytuje wartość własnego pola (p11). Popraw wyrażenie p11*2."
         "> type ?DPE:Wyrazenie p5+1"
         "! [2861] Wyrażenia pola 19 \"Zła formuła\" (ID 11) nie można obliczyć: zamyka cykl pól p11 → p5 → p4 → p11. Popraw wyrażenie p5+1."
         "> type ?DPE:Wymagane 1"
         "! [2861] Pole 20 \"Wybór bez listy\" (ID 12) jest wymagane, a nie ma zapytania listy wyboru: w deklaracji nie dałoby się go wypełnić. Podaj zapytanie listy w wyrażeniu pola albo zdejmij wymagalność."
         "== Definicje deklaracji podatkowych [DPNLista] =="
         "pole 11 typ 2 [p3*2] wymagane []"
         "pole 12 typ 12 [] wymagane [0]"
  UNEXPECTED "[E]" "hyk:")
