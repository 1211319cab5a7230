# The relief of a return of a period before 2019 counts the days of its time: a debt became bad
# 150 days after its due date where the 90th day fell before 2019. The VAT-7D (8) of the fourth
# quarter of 2016 does not propose FS-6/09/2016 (due 21.09.2016: its 90th day 20.12.2016, its 150th
# 18.02.2017), which the first quarter of 2017 proposes.
hyk_script_test(hyk_script_vat7d_zd_150_dni
  EXPORT VAT_7
  SCRIPT vat7d_zd_150_dni.txt
  RC 1
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Rok = 2016 AND PON_Miesiac = 4"
  AFTER sql "SELECT 'IV 2016: ' || ifnull(group_concat(PED_NrFaktury, ' '), 'brak') FROM HYK.PodElemDok JOIN HYK.PodNag Z ON Z.PON_GIDNumer = PED_PONNumer AND Z.PON_GIDTyp = 7714 WHERE Z.PON_Glowna = @ID@ AND PED_NrFaktury = 'FS-6/09/2016'"
     && sql "exec HYK.KsiVATZD_ImportTRP 0, 1, 2017, 0, 1, 0, 0, 0"
  EXPECT "> press ?btnPrzelczVATZD"
         "IV 2016: brak"
         "FS-6/09/2016"
  UNEXPECTED "[8090]" "[E]")
