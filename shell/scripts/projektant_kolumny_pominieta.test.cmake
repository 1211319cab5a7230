# A column stored with "Pomiń kolumnę" set opens in the column editor with the controls the box's
# rule governs enabled, the parent-column picker too, and the XML group's prompts; clearing the box
# enables them (the parent-column picker stays off while the parent list is "<Brak>"), setting it
# again disables them and drops the key rank; read back from the columns table.
hyk_script_test(hyk_script_projektant_kolumny_pominieta
  EXPORT DPNLISTA
  SCRIPT projektant_kolumny_pominieta.txt
  BEFORE sql "UPDATE HYK.DefPodElemKolumny SET DPK_PominKolumne = 1, DPK_Ukryta = 1 WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 1"
  AFTER sql "SELECT 'kolumna ' || DPK_PominKolumne || ' ' || DPK_Ukryta || ' ' || DPK_KluczGlowny || ' ' || DPK_XMLTagNazwa FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1 AND DPK_DPELp = 9 AND DPK_Id = 1"
  EXPECT "> press ?ChangeKol"
         "?DPK:Ukryta check \"Ukryj kolumnę\" [x]\n"
         "?DPK:PominKolumne check \"Pomiń kolumnę\" [x]\n"
         "?DPK:KluczGlowny spin = 1  \"Nr pola w kluczu głównym:\""
         "?ParentLista droplist = <Brak> (<Brak>)  \"Lista nadrzędna:\""
         "?ParentKolumna droplist =  ()  \"Kolumna nadrzędna:\""
         "?DPK:XMLTagNazwa entry =   \"Tag Nazwa:\""
         "?DPK:XMLLp spin = 0  \"XML Lp:\""
         "> press ?DPK:PominKolumne"
         "?DPK:Ukryta check \"Ukryj kolumnę\" [x]\n"
         "?DPK:KluczGlowny spin = 1  \"Nr pola w kluczu głównym:\""
         "?ParentLista droplist = <Brak> (<Brak>)  \"Lista nadrzędna:\""
         "?ParentKolumna droplist =  () (disabled)"
         "> press ?DPK:PominKolumne"
         "?DPK:Ukryta check \"Ukryj kolumnę\" [x] (disabled)"
         "?DPK:KluczGlowny spin = 0 (disabled)"
         "?ParentLista droplist = <Brak> (<Brak>) (disabled)"
         "?ParentKolumna droplist =  () (disabled)"
         "> press ?Cli_Zapisz"
         "kolumna 1 1 0 Pozycja"
  UNEXPECTED "[E]" "hyk:")
