# The payments list of a VAT-7 (17) and its totals line: a payment shown over its settlements
# stays out of the totals, its settlements and a payment without settlements count; a settlement
# whose bank entry cannot be read (message 120) keeps the payment's values, its amount still to
# pay among them.
set(hyk_platnosci_sumy_platnosci
    "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (2768, 1, 9045, 2, 4304, 1, 1, 0, 'PLN', 2, 79255, 10, 'Gotówka', 15, 15, 15, 15)")
set(hyk_platnosci_sumy_rozliczenia
    "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) VALUES (436, 1, 21, 0, 784, 1, 103, 0, 2768, 1, 9045, 1, 40, 40, 82542), (436, 1, 22, 0, 784, 1, 999, 0, 2768, 1, 9045, 1, 30, 30, 82542)")
hyk_script_test(hyk_script_platnosci_sumy
  EXPORT VAT_7
  ARGS --podnag 9045 --request 2
  SCRIPT platnosci_sumy.txt
  BEFORE sql "UPDATE HYK.TraPlat SET TRP_Pozostaje = 40, TRP_PozostajeSys = 40 WHERE TRP_GIDNumer = 9045"
      && sql "${hyk_platnosci_sumy_platnosci}" && sql "${hyk_platnosci_sumy_rozliczenia}"
  EXPECT "! [120] Nie udało się odczytać lub zapisać rekordu. Tabela: Zapisy, identyfikator: 784:1:999:0, miejsce: VAT_7_8 - Get"
         "> select ?CurrentTab 4"
         "1: [~gr_zam20.ico] Przelew | 25.12.2017 |  | 110.00 | 40.00"
         "2:   [~elem20.ico] "
         " | 40.00 |  | \n"
         "3:   [~elem20.ico] Przelew | 25.12.2017 |  | 110.00 | 40.00"
         "4: [~gr_zam20.ico] Gotówka | 25.12.2017 | 15.00 |  | 15.00"
         "totals:  |  | 55.00 | 110.00 | 55.00"
  UNEXPECTED "[E]" "hyk:")
