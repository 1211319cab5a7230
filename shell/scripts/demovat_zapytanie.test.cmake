# A definition's statement may only read: a procedure that writes (the VAT register's renumbering)
# is refused naming it and the register keeps its numbers; a statement's value that is no number
# (a text, a number out of range) is named with its field, and the declaration keeps the amounts
# it had (27740 net, 5805.20 tax, 3 documents). Each case changes the statement of DEMO-VAT's
# field 1 after the declaration was made and computed.
foreach(przypadek IN ITEMS
        "procedura|EXEC HYK.RenumerujVat 2, ''SPRZ'', 2026, 10|! [2861] Błąd przeliczania pola typu zmienna wielowartościowa o ID=(1) - Błąd wykonania wyrażenia zapytanie może tylko czytać, procedura RenumerujVat zmienia dane"
        "tekst|SELECT 3 AS ILE, ''x'' AS NETTO, 0 AS VAT|! [1002] Nieoczekiwana wartość: Wartość pola Sprzedaż netto (ID=2) nie jest liczbą: ''x'' Wyrażenie=PoleZmiennej(1,''NETTO'',''0'')"
        "zakres|SELECT 3 AS ILE, 1e300 AS NETTO, 0 AS VAT|! [1002] Nieoczekiwana wartość: Wartość pola Sprzedaż netto (ID=2) nie jest liczbą: ''1e+300''")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 zapytanie)
  list(GET przypadek 2 komunikat)
  string(REPLACE "''" "'" komunikat "${komunikat}")
  hyk_script_test(hyk_script_demovat_zapytanie_${nazwa}
    EXPORT PONLISTA ARGS 0
    SCRIPT demovat_zapytanie.txt
    BEFORE --script ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_pon_przygotuj.txt PONLISTA 0
           && sql "UPDATE HYK.DefPodElem SET DPE_Wyrazenie = '${zapytanie}' WHERE DPE_DPNID = (SELECT DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = 'DEMO-VAT') AND DPE_Lp = 1"
           && sql "UPDATE HYK.TraNag SET TRN_VatNumer = 7 WHERE TRN_VatTyp = 2 AND TRN_VatRejestr = 'SPRZ' AND TRN_VatRok = 2026 AND TRN_VatMiesiac = 10 AND TRN_VatNumer = 4"
    AFTER sql "SELECT 'numery ' || (SELECT group_concat(TRN_VatNumer) FROM (SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_VatTyp = 2 AND TRN_VatRejestr = 'SPRZ' AND TRN_VatRok = 2026 AND TRN_VatMiesiac = 10 ORDER BY TRN_VatNumer)) || ' kwoty ' || (SELECT group_concat(printf('%.2f', POE_KwotaL), '|') FROM (SELECT POE_KwotaL FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = 'DEMO-VAT' AND POE_GIDLp IN (2, 3, 8) ORDER BY POE_GIDLp))"
    EXPECT "> press ?PrzeliczButton"
           "${komunikat}"
           "> press ?Cli_Zapisz"
           "numery 1,2,3,7 kwoty 27740.00|5805.20|3.00")
endforeach()
