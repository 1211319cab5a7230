# "Bufor" chosen on an accepted user-defined declaration is stored with the next save, with the
# deletion of its payment line: cancelled without a save, the declaration stays accepted with its
# payment; saved, it is in "Bufor" without one. Rows: name|script|status and payment lines stored.
foreach(wiersz IN ITEMS "anuluj|pon_bufor_anuluj.txt|1 1" "zapis|pon_bufor_zapis.txt|0 0")
  hyk_case("${wiersz}" nazwa skrypt zapisane)
  string(REPLACE " " "	" zapisane "${zapisane}")
  hyk_script_test(hyk_script_pon_bufor_${nazwa}
    EXPORT PONLISTA
    SCRIPT ${skrypt}
    ARGS 0
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status) VALUES (7691, 1, 9500, 700, 1, 1, 2026, 12, 1, 1)"
        && sql "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, TRP_Pozostaje, TRP_Termin) VALUES (7691, 1, 9500, 1, 2, 100, 100, 82385)"
    AFTER sql "SELECT 'zapisana', PON_Status, (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = 7691 AND TRP_GIDNumer = 9500) FROM HYK.PodNag WHERE PON_GIDNumer = 9500"
    EXPECT "> select ?sStatus Bufor"
           "?sStatus droplist = Bufor"
           "zapisana	${zapisane}"
    UNEXPECTED "[E]")
endforeach()
