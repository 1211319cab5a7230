# A VAT-27 (1) whose purpose is switched keeps the wording of its sheet rows ("VAT-27K KOR [1]")
# until its lists are built again by a computation ("VAT-27K [1]"); the save stores the filing with
# the computed positions.
hyk_script_test(hyk_script_vat27_arkusze_cel
  EXPORT VAT_27_1
  SCRIPT vat27_arkusze_cel.txt
  ARGS --podnag 9119 --request 2 24
  AFTER sql "SELECT 'cel ' || PON_Korekta || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7697 AND POE_GIDNumer = 9119 AND POE_GIDLp > 1000) FROM HYK.PodNag WHERE PON_GIDNumer = 9119"
  EXPECT "> select ?CurrentTab 3"
         "1: VAT-27K KOR [1]"
         "> press ?PrzeliczButton"
         "1: VAT-27K [1]"
         "> press ?Cli_Zapisz"
         "cel 0 pozycje 4"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
