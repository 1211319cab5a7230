# An approved VAT-27 declaration cancelled in the status list (the status is stored at once) keeps,
# stored, the operator who approved it: the save clears the approver only in "Bufor". The demo's
# accepted VAT-27 (2) filing copied as an approved declaration of May 2017 in each VAT-27 form,
# approved by KSIEGOWA (operator 2): "NAME|EXPORT|PON_WERSJA".
foreach(przypadek IN ITEMS "2|VAT_27_2|3" "2grp|VAT_27_2GRP|4" "1grp|VAT_27_1GRP|2" "1|VAT_27_1|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  hyk_vat27_kopia(kopia 77008 26 2017 5 ${wersja} 2)
  hyk_script_test(hyk_script_vat27_anulowana_zatwierdzajacy_${nazwa}
    EXPORT ${eksport} ARGS --podnag 77008 --request 2 26
    SCRIPT vat27_anulowana_zatwierdzajacy.txt
    BEFORE sql "${kopia}"
        && sql "UPDATE HYK.PodNag SET PON_OpeZatTyp = 128, PON_OpeZatFirma = PON_GIDFirma, PON_OpeZatNumer = 2, PON_OpeZatLp = 0 WHERE PON_GIDNumer = 77008"
    AFTER sql "SELECT 'stan ' || PON_Status || ' zatwierdzil ' || PON_OpeZatTyp || '/' || PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = 77008"
    EXPECT "> select ?sStatus Anulowana" "?sStatus droplist = Anulowana" "> close" "stan 3 zatwierdzil 128/2"
    UNEXPECTED "[33]" "[8090]" "[E]" "hyk:")
endforeach()
