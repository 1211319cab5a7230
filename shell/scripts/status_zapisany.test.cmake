# A status change stores the declaration whole (the status, its payment line, the count of VAT-ZD
# sheets), so the window then closes without a refusal and the end of input ends hyk with status 0.
# Each case: name|declaration|PON_Wersja|payment lines (the demo's VAT-7K (8) and (12) in "Bufor";
# the (12) owes no tax).
foreach(przypadek IN ITEMS "7k8|9080|8|1" "7k12|9060|12|0")
  hyk_case("${przypadek}" nazwa id wersja linie)
  hyk_script_test(hyk_script_status_zapisany_${nazwa}
    EXPORT VAT_7
    SCRIPT status_zapisany_zamkniecie.txt
    ARGS --podnag ${id} --request 2
    AFTER sql "SELECT 'wersja ' || PON_Wersja || ' status ' || PON_Status || ', platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = PON_GIDTyp AND TRP_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?sStatus Zaakceptowana"
           "?sStatus droplist = Zaakceptowana"
           "> close"
           "wersja ${wersja} status 1, platnosci ${linie}"
    UNEXPECTED "[102]" "refuses to close" "hyk:" "[E]")
endforeach()

# The VAT-7D (8) accepted with box 75 "1. tak" and nine creditor positions stores box 76 as the
# window shows it, 2 (nine positions, eight a sheet), with the status; it used to store 0 and count
# 2 after the save, so the window refused to close.
set(zalacznik_7d8 "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9) SELECT 9016, i, 0, 3, 3, 'FS-' || i || '/05/2016', 78661, 78675 FROM n")
set(stawki_7d8 "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, PED_Lp, 1, 23, 1, 100, 23 FROM HYK.PodElemDok WHERE PED_PONNumer = 9016")
hyk_script_test(hyk_script_status_zapisany_7d8_zd
  EXPORT VAT_7
  SCRIPT status_zapisany_zd.txt
  ARGS --podnag 9015 --request 2
  BEFORE sql "${zalacznik_7d8}" && sql "${stawki_7d8}"
  AFTER sql "SELECT 'status ' || PON_Status || ', pole 75 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 9015 AND POE_GIDLp = 195) || ', pole 76 ' || (SELECT printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9015 AND POE_GIDLp = 196) || ', VAT-ZD ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9016) FROM HYK.PodNag WHERE PON_GIDNumer = 9015"
  EXPECT "?sStatus droplist = Zaakceptowana"
         "?VAT7:Liczba_196 spin = 2.00 (disabled)"
         "> close"
         "status 1, pole 75 1, pole 76 2, VAT-ZD 1"
  UNEXPECTED "[102]" "refuses to close" "hyk:" "[E]")
