# A VAT-27 (1) switched to "korekta informacji" in a quarter without an accepted filing is refused
# at once (30415) and stays a filing, which its save then stores.
hyk_script_test(hyk_script_vat27_okno_cel
  EXPORT VAT_27_1
  SCRIPT vat27_okno_cel.txt
  ARGS --podnag 77004 --request 2 24
  BEFORE "${hyk_vat27_okno_iv_kwartal}"
  AFTER sql "SELECT 'cel ' || PON_Korekta || ' numer ' || PON_Numer || ' zapisana ' || (PON_OpeModNumer > 0) FROM HYK.PodNag WHERE PON_GIDNumer = 77004"
  EXPECT "> press ?PON:Korekta:Radio2"
         "! [30415]"
         "W kwartale 2015/4 brak zatwierdzonej lub zaakceptowanej deklaracji"
         "> press ?Cli_Zapisz"
         "cel 0 numer 1 zapisana 1"
  UNEXPECTED "[8090]"
             "[E]"
             "hyk:")
