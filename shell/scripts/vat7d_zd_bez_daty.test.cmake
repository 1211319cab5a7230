# "Generuj pozycje" of the VAT-7D (8) searches its whole quarter, whatever the positions date shown:
# with 01.11.2016 typed, the Q4 2016 declaration's VAT-ZD list takes FS-6/09/2016, whose 90th day
# (20.12.2016) is later. (The monthly forms and the other quarterly ones hand the date on.)
hyk_script_test(hyk_script_vat7d_zd_bez_daty
  EXPORT VAT_7
  SCRIPT vat7d_zd_bez_daty.txt
  ARGS --podnag 9015 --request 2
  EXPECT "> type ?dZDNaDzien 01.11.2016" "> press ?btnPrzelczVATZD" "[I] FS-6/09/2016/1"
         "| FS-6/09/2016 | 07.09.2016 |" "> press ?Cli_Zapisz"
  UNEXPECTED "[E]")
