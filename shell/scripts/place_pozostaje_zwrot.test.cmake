# The payments tab's "Pozostaje" total nets a refund against the liabilities: the sample's PIT-4 of
# September (a liability of 4210.00) given a refund of 112.00 to receive leaves 4098.00 to settle
# (the column sums of "Należność" and "Zobowiązanie" stay as they are), not 4322.00.
set(hyk_place_pozostaje_wiersz "TRP_GIDTyp = 6272 AND TRP_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9)")
hyk_script_test(hyk_script_place_pozostaje_zwrot
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_pozostaje_zwrot.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  BEFORE sql "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys, TRP_NrKonta) SELECT TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, 2, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, 2, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, 112, 112, 112, 112, TRP_NrKonta FROM HYK.TraPlat WHERE ${hyk_place_pozostaje_wiersz} AND TRP_GIDLp = 1"
  EXPECT "> press ?TABPLATNOSCI"
         "totals:  |  |  | 112.00 | 4210.00 | 4098.00"
  UNEXPECTED "4322.00" "[E]" "hyk:")
