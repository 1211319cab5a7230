# "Generuj pozycje" of the VAT-7D (8) searches its whole quarter, whatever the positions date shown:
# with 01.11.2016 typed, the Q4 2016 declaration's attachment takes FS-6/09/2016, whose 90th day
# (20.12.2016) is later. (The monthly forms and the other quarterly ones hand the date on.)
hyk_script_test(hyk_script_vat7d_zd_bez_daty
  EXPORT VAT_7
  SCRIPT vat7d_zd_bez_daty.txt
  ARGS --podnag 9015 --request 2
  AFTER sql "SELECT 'pozycje [' || IFNULL((SELECT group_concat(D.PED_NrFaktury, ',') FROM HYK.PodElemDok D JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer WHERE Z.PON_Glowna = 9015 AND Z.PON_GIDTyp = 7714), '') || ']'"
  EXPECT "> press ?btnPrzelczVATZD" "> press ?Cli_Zapisz" "pozycje [FS-6/09/2016"
  UNEXPECTED "[E]")
