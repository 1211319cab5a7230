# "Generuj pozycje" of the VAT-7D (8) searches its whole quarter, whatever the positions date shown:
# with 01.11.2016 typed, the Q4 2016 declaration's VAT-ZD list takes FS-6/09/2016, its payment due
# here 23.07.2016, whose debt is bad from its 150th day (20.12.2016), later. (The monthly forms and
# the other quarterly ones hand the date on.)
hyk_script_test(hyk_script_vat7d_zd_bez_daty
  EXPORT VAT_7
  SCRIPT vat7d_zd_bez_daty.txt
  ARGS --podnag 9015 --request 2
  BEFORE sql "UPDATE HYK.TraPlat SET TRP_Termin = TRP_Termin - 60 WHERE TRP_GIDTyp = 2033 AND TRP_GIDNumer = 100008 AND TRP_GIDLp = 1"
  EXPECT "> type ?dZDNaDzien 01.11.2016" "> press ?btnPrzelczVATZD" "[I] FS-6/09/2016/1"
         "| FS-6/09/2016 | 07.09.2016 |" "> press ?Cli_Zapisz"
  UNEXPECTED "[E]")
