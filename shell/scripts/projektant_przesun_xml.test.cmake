# A field moved on the XML order of the definition editor's field list changes places with the
# field above it in that list, and the definition is stored signed.
hyk_script_test(hyk_script_projektant_przesun_xml
  EXPORT DPNLISTA
  SCRIPT projektant_przesun_xml.txt
  BEFORE sql "UPDATE HYK.DefPodElem SET DPE_XMLTagNazwa = '', DPE_XMLParTagNazwa = '' WHERE DPE_DPNID = 1 AND DPE_Lp = 3"
  AFTER sql "SELECT 'pola ' || group_concat(DPE_Nazwa, ',') || ' podpis ' || (SELECT length(DPN_SumaKontrolna) FROM HYK.DefPodNag WHERE DPN_ID = 1) FROM (SELECT DPE_Nazwa FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Lp <= 4 ORDER BY DPE_Lp)"
  EXPECT "> key ?List Ctrl+Up"
         "pola Sprzedaż miesiąca,Nadwyżka z poprzedniego miesiąca,Podatek należny,Sprzedaż netto podpis 32")
