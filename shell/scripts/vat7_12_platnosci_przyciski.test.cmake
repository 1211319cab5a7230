# The payments tab of VAT-7 (12) opens on its first row and sets its buttons by the chosen row (the
# first as it opens, then each clicked in turn): a payment with something left
# to settle opens "Dodaj" and its arrow, a settled one keeps them closed, and neither deletes; a
# settlement under a payment opens only "Usuń" beside "Zmień". A double click on a row opens the
# document behind it through "Zmień": here the settling declaration, for view.
# Nothing is written: the two settlements stay.
hyk_script_test(hyk_script_vat7_12_platnosci_przyciski
  EXPORT VAT_7_12
  SCRIPT vat7_12_platnosci_przyciski.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9072"
      && sql "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (2768, 1, 9072, 1, 4304, 1, 1, 0, 'PLN', 1, 79200, 20, 'Przelew', 300, 190, 300, 190), (2768, 1, 9072, 2, 4304, 1, 1, 0, 'PLN', 2, 79200, 20, 'Przelew', 50, 0, 50, 0)"
      && sql "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) VALUES (436, 1, 11, 0, 2768, 1, 9045, 1, 2768, 1, 9072, 1, 110, 110, 79200), (436, 1, 12, 0, 2768, 1, 9047, 1, 2768, 1, 9072, 2, 50, 50, 79200)"
  AFTER sql "SELECT 'rozliczenia ' || COUNT(*) || ' pozostaje ' || (SELECT printf('%.2f', TRP_Pozostaje) FROM HYK.TraPlat WHERE TRP_GIDTyp = 2768 AND TRP_GIDNumer = 9072 AND TRP_GIDLp = 1) FROM HYK.Rozrachunki WHERE ROZ_TrpTyp = 2768 AND ROZ_TrpNumer = 9072"
  EXPECT "> select ?CurrentTab 4"
         "?BrowseQueue list 4 rows, row 1 selected"
         "?PopupButton button \"Dodaj\"\n"
         "?PopupCheck check \"\" [ ]  "
         "?Platnosc:Change button \"Zmień\"\n"
         "?Platnosc:Delete button \"Usuń\" (disabled)"
         "> click ?BrowseQueue 2"
         "?PopupButton button \"Dodaj\" (disabled)"
         "?PopupCheck check \"\" [ ] (disabled)"
         "?Platnosc:Change button \"Zmień\"\n"
         "?Platnosc:Delete button \"Usuń\"\n"
         "> click ?BrowseQueue 3"
         "?PopupButton button \"Dodaj\" (disabled)"
         "?PopupCheck check \"\" [ ] (disabled)"
         "?Platnosc:Delete button \"Usuń\" (disabled)"
         "> key ?BrowseQueue MouseLeft2"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> close"
         "> press ?Cli_Anuluj"
         "rozliczenia 2 pozostaje 190.00"
  UNEXPECTED "[E]" "hyk:")
