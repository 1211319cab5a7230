# The demo's accepted VAT-27 (2) filing of September 2026 (9017) and its correction number 2 in
# "Bufor" (9018). Taking the filing back to "Bufor", or cancelling it once approved, is refused
# while a correction of it in the same form version is live: message 30415, saying what stands in the
# way (no export failed), and the stored status
# stays. A cancelled correction, or one written by another form version, does not block, and the
# chosen status is stored at once: "NAME|EXPORT|BEFORE|STATUS CHOSEN|MESSAGE|STORED STATUS|NOT
# SHOWN".
set(hyk_vat27_kor_tekst "! [30415] Do edytowanej deklaracji została już wystawiona korekta. Aby anulować lub zmienić status na bufor należy w pierwszej kolejności usunąć lub anulować korektę.")
foreach(przypadek IN ITEMS
        "bufor|VAT_27_2|SELECT 1|Bufor|${hyk_vat27_kor_tekst}|status 1|[2862]"
        "bufor_anulowana|VAT_27_2|UPDATE HYK.PodNag SET PON_Status = 3 WHERE PON_GIDNumer = 9018|Bufor|> close|status 0|[30415]"
        "bufor_inna_wersja|VAT_27_2|UPDATE HYK.PodNag SET PON_Wersja = 4 WHERE PON_GIDNumer = 9018|Bufor|> close|status 0|[30415]"
        "anuluj|VAT_27_2|UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = 9017|Anulowana|${hyk_vat27_kor_tekst}|status 2|[2862]"
        "anuluj_anulowana|VAT_27_2|UPDATE HYK.PodNag SET PON_Status = CASE PON_GIDNumer WHEN 9017 THEN 2 ELSE 3 END WHERE PON_GIDNumer IN (9017, 9018)|Anulowana|> close|status 3|[30415]"
        "bufor_grupowana|VAT_27_2GRP|UPDATE HYK.PodNag SET PON_Wersja = 4 WHERE PON_GIDNumer IN (9017, 9018)|Bufor|${hyk_vat27_kor_tekst}|status 1|[2862]")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 przed)
  list(GET przypadek 3 status)
  list(GET przypadek 4 komunikat)
  list(GET przypadek 5 zapisany)
  list(GET przypadek 6 niechciany)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat27_pozniejsza_korekta_${nazwa}.txt
                   "select ?sStatus ${status}\nshow\nclose\n")
  hyk_script_test(hyk_script_vat27_pozniejsza_korekta_${nazwa}
    EXPORT ${eksport} ARGS --podnag 9017 --request 2 26
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat27_pozniejsza_korekta_${nazwa}.txt
    BEFORE sql "${przed}"
    EXPECT "> select ?sStatus ${status}" "${komunikat}" "${zapisany}"
    UNEXPECTED "${niechciany}" "[8090]" "[E]" "[120]" "hyk:"
    AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9017")
endforeach()
