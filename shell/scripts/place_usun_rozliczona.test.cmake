# A payroll declaration whose payment is settled is not deleted from its list: the refusal is a
# message of its own (8105) that names the declaration and says where the settlement is undone;
# the declaration and its payment stay.
hyk_script_test(hyk_script_place_usun_rozliczona
  EXPORT DEKLLISTA
  SCRIPT place_usun_rozliczona.txt
  BEFORE sql "INSERT INTO HYK.Rozrachunki (ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp) SELECT TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp FROM HYK.TraPlat JOIN HYK.PodNag ON PON_GIDTyp = TRP_GIDTyp AND PON_GIDNumer = TRP_GIDNumer WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  AFTER sql "SELECT 'deklaracje ' || count(*) || ', platnosci ' || (SELECT count(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = 6272 AND TRP_GIDNumer = max(PON_GIDNumer)) FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  EXPECT "> answer tak"
         "! [8105] Deklaracja PIT-4 za m-c 09/2026: deklaracji nie można usunąć, bo jej płatność została rozliczona. Najpierw usuń rozliczenie: otwórz deklarację, na zakładce \"Płatności\" zaznacz wiersz rozliczenia pod płatnością i naciśnij \"Usuń\"."
         "deklaracje 1, platnosci 1"
  UNEXPECTED "[1002]" "[E]" "hyk:")
