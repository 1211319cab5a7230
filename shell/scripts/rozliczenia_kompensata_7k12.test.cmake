# The settlements of a VAT-7K (12) payment: "Dodaj kompensatę" offers the tax office's payments
# and settles the chosen one against the refund (both lowered by 110.00, one settlement stored);
# "Dodaj częściową kompensatę" asks the amount and settles that part (40.00);
# "Zmień" on a settlement opens its counter object by its kind: the declaration in its own form
# for view, a customs document that cannot be read with message 120 naming the table and the
# form, an unknown kind with 1002, a marked bank entry with 30419.
set(hyk_kompensata_platnosci
    "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (7696, 1, 9060, 1, 4304, 1, 1, 0, 'PLN', 2, 79200, 20, 'Przelew', 300, 300, 300, 300), (3376, 1, 77, 1, 4304, 1, 1, 0, 'PLN', 1, 79200, 20, 'Przelew', 20, 0, 20, 0), (9999, 1, 5, 1, 4304, 1, 1, 0, 'PLN', 1, 79200, 20, 'Przelew', 30, 0, 30, 0)")
set(hyk_kompensata_rozliczenia
    "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) VALUES (436, 1, 11, 0, 3376, 1, 77, 1, 7696, 1, 9060, 1, 20, 20, 79200), (436, 1, 12, 0, 9999, 1, 5, 1, 7696, 1, 9060, 1, 30, 30, 79200), (436, 1, 13, 0, 784, 1, 101, 0, 7696, 1, 9060, 1, 40, 40, 79200)")
hyk_script_test(hyk_script_rozliczenia_kompensata_7k12
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT rozliczenia_kompensata_7k12.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9060"
      && sql "UPDATE HYK.Zapisy SET KAZ_Znacznik = 1 WHERE KAZ_GIDNumer = 101"
      && sql "${hyk_kompensata_platnosci}" && sql "${hyk_kompensata_rozliczenia}"
  AFTER sql "SELECT 'pozostaje ' || TRP_GIDNumer || ' ' || printf('%.2f', TRP_Pozostaje) FROM HYK.TraPlat WHERE TRP_GIDNumer IN (9060, 9045, 9047) UNION ALL SELECT 'rozliczenie ' || ROZ_DokNumer || ' z ' || ROZ_TrpNumer || ' ' || printf('%.2f', ROZ_Kwota) FROM HYK.Rozrachunki WHERE ROZ_DokTyp = 2768"
  EXPECT "> menu KOMP"
         "? pick \"Płatności kontrahenta: 1. VAT-7D-1/03/2016 2016-10-25 305.00 | 2. VAT-7-1/11/2017 2017-12-25 110.00"
         "1: [~gr_zam20.ico] Przelew | 31.10.2017 | 300.00 |  | 190.00"
         "5:   [~elem20.ico] VAT-7-1/11/2017 | 25.12.2017 |  | 110.00 |"
         "> menu KOMPCZ"
         "? pick \"Kwota rozliczenia\" [190.00]"
         "1: [~gr_zam20.ico] Przelew | 31.10.2017 | 300.00 |  | 150.00"
         "6:   [~elem20.ico] VAT-7-1/12/2017 | 25.01.2018 |  | 40.00 |"
         "> press ?Platnosc:Change"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "?Cli_Zapisz button \"Zapisz zmiany\" (disabled)"
         "> close"
         "== Deklaracja VAT-7K (12) [VAT_7K_12] =="
         "! [120] Nie udało się odczytać lub zapisać rekordu. Tabela: SadNag, identyfikator: 3376:1:77:1, miejsce: VAT_7K_3 - LupaRoz"
         "! [1002] Nieoczekiwana wartość: VAT_7K_3 GIDTyp=9999"
         "! [30419] Tego zapisu nie można otworzyć z tego miejsca."
         "> press ?Cli_Zapisz"
         "pozostaje 9045 0.00"
         "pozostaje 9047 5180.00"
         "pozostaje 9060 150.00"
         "rozliczenie 9045 z 9060 110.00"
         "rozliczenie 9047 z 9060 40.00"
  UNEXPECTED "[E]"
             "hyk:")
