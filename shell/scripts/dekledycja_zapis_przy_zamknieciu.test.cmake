# Closing a new payroll declaration with the pin set and answering "yes": saved, the window stays
# on the next new one, in its document feature; the next close asks nothing, deletes that unsaved
# one and the list is back.
hyk_script_test(hyk_script_dekledycja_zapis_przy_zamknieciu
  EXPORT DEKLLISTA
  SCRIPT dekledycja_zapis_przy_zamknieciu.txt
  AFTER sql "SELECT 'deklaracje ' || COUNT(*) || ', kwota ' || MAX(POE_KwotaL) FROM HYK.PodNag LEFT JOIN HYK.PodElem ON POE_GIDNumer = PON_GIDNumer AND POE_Pozycja = 1 WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "[1213]"
         "[8291]"
         "focus: ?PON:CechaOpis"
         "> show"
         "== Deklaracja PIT-4 za m-c 12/2026  - korekta [DeklEdycja] =="
         "> press ?Cli_Anuluj"
         "== Kwoty z deklaracji od wynagrodzeń [DeklLista] =="
         "4: [~check020.ico] 12 | 2026 | "
         "deklaracje 1, kwota 275"
  UNEXPECTED "[E]")
