# A typed character on the field list of the definition editor: a digit jumps to the field of that
# ordinal, which "Usuń" then deletes; a letter goes back to the first field. The other fields stay.
hyk_script_test(hyk_script_projektant_pozycje
  EXPORT DPNLISTA
  SCRIPT projektant_pozycje.txt
  AFTER sql "SELECT 'pola ' || group_concat(DPE_Lp, ',') FROM (SELECT DPE_Lp FROM HYK.DefPodElem WHERE DPE_DPNID = 1 ORDER BY DPE_Lp)"
  EXPECT "> key ?List 7"
         "> 7: 15 | 7 | 1 | NIP | Nip"
         "> press ?Delete"
         "? [31023]"
         "> key ?List Z"
         "> 1: 0 | 1 | 1 | Sprzedaż miesiąca"
         "pola 1,2,3,4,5,6,8,9,10")
