# Among several company units the first by position that is not archived fills the subject boxes
# of a new VAT-7 (19) (box 1 is blank): an archived unit placed before it is passed over. The saved
# items 1 (NIP), 7 (name) and 9 (REGON) are read back.
hyk_script_test(hyk_script_vat7_19_jednostka_firmy
  EXPORT VAT7LISTA
  SCRIPT vat7_19_jednostka_firmy.txt
  BEFORE sql "INSERT INTO HYK.Firma (FRM_Pozycja, FRM_DataArc, FRM_Nip, FRM_Nazwa, FRM_RodzajPodatnika, FRM_UrzNumerVAT, FRM_Regon) VALUES (-2, 80000, '521-000-00-09', 'Oddział Archiwalny', 1, 1, '000000009'), (-1, 0, '521-000-00-01', 'Oddział Pierwszy', 1, 1, '000000001'), (5, 0, '521-000-00-02', 'Oddział Drugi', 1, 1, '000000002')"
  AFTER sql "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' / ') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 2768 AND PON_Wersja = 20 AND PON_Rok = 2019 AND PON_Miesiac = 4 AND POE_GIDLp IN (1, 7, 9) ORDER BY POE_GIDLp)"
  EXPECT "== Deklaracja VAT-7 (19) [VAT_7_19] =="
         "> press ?Cli_Zapisz"
         "1=521-000-00-01 / 7=Oddział Pierwszy / 9=000000001"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
