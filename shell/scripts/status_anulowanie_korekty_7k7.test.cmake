# VAT-7K (7) offers an approved declaration that is not posted the way to "Anulowana" also while its
# VAT-ZD attachment has correction documents, and then refuses the change without a message: the
# declaration stays approved and keeps its VAT-ZD attachment. The sample's VAT-7K (7) of the first quarter of
# 2013 is approved first and given a creditor correction document of its VAT-ZD attachment.
hyk_script_test(hyk_script_status_anulowanie_korekty_7k7
  EXPORT VAT_7
  SCRIPT status_anulowanie_korekty_7k7.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 7 AND PON_Rok = 2013 AND PON_Miesiac = 1"
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDTyp = 7696 AND PON_Wersja = 7 AND PON_Rok = 2013 AND PON_Miesiac = 1"
         && sql "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) SELECT 1521, 990001, 35, Z.PON_GIDNumer FROM HYK.PodNag Z JOIN HYK.PodNag P ON Z.PON_Glowna = P.PON_GIDNumer AND Z.PON_GIDTyp = 7714 WHERE P.PON_GIDTyp = 7696 AND P.PON_Wersja = 7 AND P.PON_Rok = 2013 AND P.PON_Miesiac = 1"
  AFTER sql "SELECT 'status ' || PON_Status || ' korekty ' || (SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_GIDNumer = 990001) || ' zalacznik ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = @ID@ AND PON_GIDTyp = 7714) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "?sStatus droplist = Zatwierdzona (Zatwierdzona | Anulowana)"
         "> select ?sStatus Anulowana"
         "status 2 korekty 1 zalacznik 1"
  UNEXPECTED "[E]"
             "?sStatus droplist = Anulowana")
