# A correction corrects what its own form accepted for its period. On the sample: the VAT-7K of the
# third quarter of 2026 (whose July has an accepted VAT-7) and the VAT-7 of August 2026 (nothing
# accepted) marked as corrections are refused at acceptance with the reason and the right step, and
# stay in "Bufor" without payment lines; accepted as a filing, the VAT-7K is told that the monthly
# return is the one to correct. Each case: name|script|declaration|the message's texts.
foreach(przypadek IN ITEMS
        "7k_korekta|korekta_akceptacja|PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 3 AND PON_Status = 0|za okres 2026.III nie zaakceptowano deklaracji VAT-7K, którą mogłaby korygować. Za ten okres złożono deklarację VAT-7 (numer 1, status \"Zaakceptowana\"): zmiany składa się korektą tamtej deklaracji VAT-7 za okres 2026.07"
        "7_korekta|korekta_akceptacja|PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 8|za okres 2026.08 nie zaakceptowano deklaracji VAT-7, którą mogłaby korygować. Pierwszą deklarację za ten okres składa się z celem złożenia \"1. złożenie deklaracji\"."
        "7k_zlozenie|zlozenie_akceptacja|PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 3 AND PON_Status = 0|Drugiej deklaracji za ten okres nie można złożyć: zmiany składa się korektą tamtej deklaracji VAT-7 za okres 2026.07 (cel złożenia \"2. korekta deklaracji\"), nie deklaracją VAT-7K.")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 skrypt)
  list(GET p 2 gdzie)
  list(GET p 3 tekst)
  hyk_script_test(hyk_script_korekta_bez_zlozonej_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    EXPECT "> select ?sStatus Zaakceptowana" "! [2861] " "${tekst}" "status 0, payment lines 0"
    AFTER sql "SELECT 'status ' || PON_Status || ', payment lines ' || (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = PON_GIDTyp AND TRP_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    UNEXPECTED "[8090]")
endforeach()
