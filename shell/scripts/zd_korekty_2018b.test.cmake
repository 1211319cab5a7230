# "Korekta VAT" of VAT-7 (17) 2018B, whose window has no choice of the correction type: with the
# annex's stored "one per position" the creditor's correction document is generated and linked to
# the VAT-ZD annex (the service was asked for a type it does not know and refused).
hyk_script_test(hyk_script_zd_korekty_2018b
  EXPORT VAT_7_17_2018B
  SCRIPT zd_korekty_2018b.txt
  ARGS --podnag 9043 --request 2 "2026;11"
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 11 WHERE PON_GIDNumer IN (9043, 9044)" &&
         sql "UPDATE HYK.PodElem SET POE_KwotaL = 1 WHERE POE_GIDNumer = 9044 AND POE_GIDLp = 13"
  AFTER sql "SELECT 'korekty wierzyciela ' || (SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VATZDPeDNumer = 9044 AND TRN_TRNTyp = 35) || ', załącznik ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9044)"
  EXPECT "> press ?btnWZDGenerujKorVat"
         "Generacja dokumentów na podstawie załącznika VAT-ZD"
         "korekty wierzyciela 1, załącznik 1"
  UNEXPECTED "[2861]"
             "[2862]"
             "[E]")
