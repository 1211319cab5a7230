# The VAT-7K (14) keeps "no changes since the save" when it generates VAT-ZD correction documents
# (they are written at once, the declaration is not changed): the window closes without asking for a
# save, and the creditor's correction document stays.
hyk_script_test(hyk_script_zd_korekty_7k14
  EXPORT VAT7LISTA
  SCRIPT zd_korekty_7k14.txt
  AFTER sql "SELECT 'korekty wierzyciela ' || COUNT(*) FROM HYK.TraNag T JOIN HYK.PodNag Z ON Z.PON_GIDNumer = T.TRN_VATZDPeDNumer JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE T.TRN_TRNTyp = 35 AND G.PON_GIDTyp = 7696 AND G.PON_Wersja = 14"
  EXPECT "> press ?btnWZDGenerujKorVat"
         "Wygenerowano dokument"
         "> close"
         "== Deklaracje [VAT7Lista] =="
         "korekty wierzyciela 1"
  UNEXPECTED "[102]"
             "[E]")
