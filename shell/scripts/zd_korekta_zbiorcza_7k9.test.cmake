# VAT-7K (9) generates the collective correction of its accepted VAT-ZD notice: with the type
# "Zbiorczo" and no correction of the creditor's side yet, "Generuj korektę VAT" is open; pressed,
# one document is made for the side and linked to the notice, and the button closes.
hyk_script_test(hyk_script_zd_korekta_zbiorcza_7k9
  EXPORT VAT7LISTA
  SCRIPT zd_korekta_zbiorcza_7k9.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 3 WHERE PON_GIDNumer = 9068 OR PON_Glowna = 9068"
      && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9068 AND POE_GIDLp = 195"
  AFTER sql "SELECT 'korekty wierzyciela ' || COUNT(*) FROM HYK.TraNag T JOIN HYK.PodNag Z ON Z.PON_GIDNumer = T.TRN_VATZDPeDNumer WHERE T.TRN_TRNTyp = 35 AND Z.PON_Glowna = 9068"
  EXPECT "== Deklaracja VAT-7K (9) [VAT_7K_9] =="
         "> select ?sZDStatus Zaakceptowana"
         "?ListZDTypKor droplist = Zbiorczo (Zbiorczo | Pojedynczo)\n"
         "?btnWZDGenerujKorVat button \"Generuj korektę VAT\"\n"
         "> press ?btnWZDGenerujKorVat"
         "[I] Wygenerowano dokument KZDS-1/09/2026"
         "?btnWZDGenerujKorVat button \"Generuj korektę VAT\" (disabled)"
         "== Deklaracje [VAT7Lista] =="
         "korekty wierzyciela 1"
  UNEXPECTED "[E]"
             "[2862]"
             "hyk:")
