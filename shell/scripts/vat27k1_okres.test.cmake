# A VAT-27K (1) whose period was changed waits for a computation before it is saved, also where the
# period search took over the period's correction in "Bufor" and nothing else changed: the save
# says 2862 and writes nothing (the draft's stamp stays 1); computed, it is saved. A computation
# answers the period change even when it finds nothing to correct: the save then gives that
# reason again (8331), not 2862, and stores no header. Each case: name|script|the step|its
# message|the draft saved, and the corrections stored|a text the run must not show.
foreach(przypadek IN ITEMS
        "szkic|vat27k1_okres_szkic|> press ?Cli_Zapisz|! [2862] Zmieniono okres - przelicz ponownie deklarację.|zapisany 0, nagłówków 1|[8331]"
        "szkic_przeliczony|vat27k1_okres_szkic_przeliczony|> press ?PrzeliczButton|> press ?Cli_Zapisz|zapisany 1, nagłówków 1|[8331]"
        "bez_vat27|vat27k1_okres_bez_vat27|> press ?Cli_Zapisz|! [8331] Nie znaleziono zaakceptowanej deklaracji VAT-27 w kwartale 2016/|zapisany 0, nagłówków 1|[2862]")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 skrypt)
  list(GET p 2 krok)
  list(GET p 3 komunikat)
  list(GET p 4 wynik)
  list(GET p 5 bez)
  hyk_script_test(hyk_script_vat27k1_okres_${nazwa}
    EXPORT VAT_27K_1
    ARGS --request 1 25
    SCRIPT ${skrypt}.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 1 WHERE PON_GIDTyp = 7698 AND PON_Rok = 2015 AND PON_Miesiac = 3"
    AFTER sql "SELECT 'zapisany ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7698 AND PON_Rok = 2015 AND PON_Miesiac = 3 AND PON_TStamp > 1) || ', nagłówków ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7698)"
    EXPECT "${krok}" "${komunikat}" "${wynik}"
    UNEXPECTED "${bez}" "hyk:")
endforeach()
