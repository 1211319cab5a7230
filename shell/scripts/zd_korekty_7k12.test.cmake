# VAT-7K (12) generates the creditor's correction documents of its accepted VAT-ZD notice, one per
# position: the document is linked to the notice, "Generuj korektę VAT" is closed once every
# position has its document, and "Korekty w rejestrze VAT" lists the corrections.
hyk_script_test(hyk_script_zd_korekty_7k12
  EXPORT VAT7LISTA
  SCRIPT zd_korekty_7k12.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 3 WHERE PON_GIDNumer = 9060 OR PON_Glowna = 9060"
      && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195"
  AFTER sql "SELECT 'korekty wierzyciela ' || COUNT(*) FROM HYK.TraNag T JOIN HYK.PodNag Z ON Z.PON_GIDNumer = T.TRN_VATZDPeDNumer WHERE T.TRN_TRNTyp = 35 AND Z.PON_Glowna = 9060"
  EXPECT "== Deklaracja VAT-7K (12) [VAT_7K_12] =="
         "> select ?ListZDTypKor Pojedynczo"
         "> press ?btnWZDGenerujKorVat"
         "[I] Wygenerowano dokument KZDS-1/09/2026"
         "?btnWZDGenerujKorVat button \"Generuj korektę VAT\" (disabled)"
         "> press Korekty w rejestrze VAT"
         "== Lista korekt VAT-ZD [VAT7_ZD_ListaKorekt] =="
         "| SPRZ | 30.09.2026 | KZDS-1/09/2026 | FS-2/06/2026 | ELTECH | -5500.00 | -1085.00 | -6585.00 | 1"
         "== Deklaracje [VAT7Lista] =="
         "korekty wierzyciela 1"
  UNEXPECTED "[E]"
             "[2862]"
             "hyk:")
