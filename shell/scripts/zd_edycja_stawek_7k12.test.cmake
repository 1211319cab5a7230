# A VAT-ZD position of VAT-7K (12) edited in place: the "Netto 0%", "Netto ZW" and "Netto NP"
# columns store the net at rate 0 with the VAT flag 1, 0 and 2, "VAT 23%" the VAT at 23 %; the
# totals add each change (the taxable base over the three rate-0 nets and the rates, the VAT
# rounded beside the exact one).
hyk_script_test(hyk_script_zd_edycja_stawek_7k12
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT zd_edycja_stawek_7k12.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 3 WHERE PON_GIDNumer = 9060 OR PON_Glowna = 9060"
      && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195"
  AFTER sql "SELECT 'stawka ' || printf('%.0f', V.PEV_StawkaPod) || ' flaga ' || V.PEV_FlagaVat || ' netto ' || printf('%.2f', V.PEV_Netto) || ' vat ' || printf('%.2f', V.PEV_Vat) FROM HYK.PodElemDokVat V JOIN HYK.PodNag Z ON Z.PON_GIDNumer = V.PEV_PONNumer WHERE Z.PON_Glowna = 9060 ORDER BY V.PEV_StawkaPod DESC, V.PEV_FlagaVat"
  EXPECT "> press ?btnPrzelczVATZD"
         "1: 5500.00 | 5500.00 | 1085.00 | 1085.00 | 4300.00 | 989.00 |"
         "> edit ?bqWierzyciel 1 19 10.00"
         "1: 5510.00 | 5510.00 | 1085.00 | 1085.00 |"
         "> edit ?bqWierzyciel 1 21 30.00"
         "1: 5560.00 | 5560.00 | 1085.00 | 1085.00 | 4300.00 | 989.00 | 1200.00 | 96.00 | 0.00 | 0.00 | 0.00 | 0.00 | 10.00 | 20.00 | 30.00"
         "> edit ?bqWierzyciel 1 12 989.40"
         "1: 5560.00 | 5560.00 | 1085.00 | 1085.40 | 4300.00 | 989.40 |"
         "> press ?Cli_Zapisz"
         "stawka 23 flaga 1 netto 4300.00 vat 989.40"
         "stawka 8 flaga 1 netto 1200.00 vat 96.00"
         "stawka 0 flaga 0 netto 20.00 vat 0.00"
         "stawka 0 flaga 1 netto 10.00 vat 0.00"
         "stawka 0 flaga 2 netto 30.00 vat 0.00"
  UNEXPECTED "[E]"
             "[2862]"
             "hyk:")
