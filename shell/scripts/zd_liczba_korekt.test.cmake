# The correction documents of a VAT-ZD side are counted whole, however many there are: the sample's
# VAT-7 (13) of March 2013 approved, with its VAT-ZD notice accepted and 255, 256 or 300 creditor
# correction documents made from it (one per position). The declaration offers no cancellation
# (only "Zatwierdzona" stays in its status list) and the notice no second generation ("Generuj
# korektę VAT" closed); the stored rows stay as they were. (A count kept in one byte read 256
# documents as none: the cancellation was offered, which deletes the payments and the notice's
# positions beside documents made from them, and the generation made the documents again.)
set(n "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300)")
foreach(liczba 255 256 300)
  hyk_script_test(hyk_script_zd_liczba_korekt_${liczba}
    EXPORT VAT_7 ARGS --podnag 9074 --request 2
    SCRIPT zd_liczba_korekt.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = 9074"
        && sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9075"
        && sql "${n} INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) SELECT 1521, 990000 + x, 35, 9075 FROM n WHERE x <= ${liczba}"
    EXPECT "== Deklaracja VAT-7 (13) [VAT_7_13] ==" "?sStatus droplist = Zatwierdzona (Zatwierdzona)  \"Status:\""
           "> select ?CurrentTab 9" "?btnWZDGenerujKorVat button \"Generuj korektę VAT\" (disabled)"
           "> close" "status 2, korekty ${liczba}"
    UNEXPECTED "Anulowana)" "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT 'status ' || PON_Status || ', korekty ' || (SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VATZDPeDNumer = 9075 AND TRN_TRNTyp = 35) FROM HYK.PodNag WHERE PON_GIDNumer = 9074")
endforeach()
