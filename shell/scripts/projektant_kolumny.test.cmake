# The keys of the columns list of a list field: Delete removes the selected column after the
# question, Ctrl+Insert opens the column editor on a copy of the selected column, which the save
# stores after the last column; read back from the columns table.
hyk_script_test(hyk_script_projektant_kolumny
  EXPORT DPNLISTA
  SCRIPT projektant_kolumny.txt
  AFTER sql "SELECT 'kolumny ' || group_concat(DPK_Id || ':' || DPK_NazwaPola || ':' || DPK_NrKolumny, ',') FROM (SELECT * FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 ORDER BY DPK_Id)"
  EXPECT "> key ?ListKolumny Delete"
         "? [31023]"
         "?ListKolumny list 4 rows"
         "> key ?ListKolumny Ctrl+Insert"
         "== Edycja pola listy [DPKEdycja] =="
         "?DPK:NazwaPola entry = Typ"
         "kolumny 1:Typ:1,2:GIDNumer:2,4:Netto:4,5:VAT:5,6:Typ:6")
