# Deleting the last settlement of a payment leaves the selection on the row that is now last (it
# stayed past the rows and the delete button was disabled until a click): the second delete takes
# the other settlement, and no settlement of the payment is stored.
hyk_script_test(hyk_script_rozliczenie_usun_ostatnie
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT rozliczenie_usun_ostatnie.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9060"
      && sql "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) VALUES (7696, 1, 9060, 1, 4304, 1, 1, 0, 'PLN', 2, 79200, 20, 'Przelew', 300, 300, 300, 300), (3376, 1, 77, 1, 4304, 1, 1, 0, 'PLN', 1, 79200, 20, 'Przelew', 20, 0, 20, 0), (9999, 1, 5, 1, 4304, 1, 1, 0, 'PLN', 1, 79200, 20, 'Przelew', 30, 0, 30, 0)"
      && sql "INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, ROZ_Data) VALUES (436, 1, 11, 0, 3376, 1, 77, 1, 7696, 1, 9060, 1, 20, 20, 79200), (436, 1, 12, 0, 9999, 1, 5, 1, 7696, 1, 9060, 1, 30, 30, 79200)"
  AFTER sql "SELECT 'rozliczen ' || COUNT(*) FROM HYK.Rozrachunki WHERE ROZ_TrpTyp = 7696 AND ROZ_TrpNumer = 9060"
  EXPECT "?BrowseQueue list 3 rows, row 3 selected"
         "-> [932] Czy usunąć wybrany zapis? = OK"
         "?BrowseQueue list 2 rows, row 2 selected"
         "?Platnosc:Delete button \"Usuń\"\n"
         "-> [932] Czy usunąć wybrany zapis? = OK"
         "?BrowseQueue list 1 rows, row 1 selected"
         "> press ?Cli_Zapisz"
         "rozliczen 0"
  UNEXPECTED "[E]" "hyk:")
