# A stored VAT-27 (1) or (2) in "Bufor" moved to another period goes through the period step: the
# next number of the new period, no save before a computation in it (2862), then the new period's
# checks. A filing moved onto a quarter whose filing is accepted is refused at its acceptance, with
# that filing named; a correction moved to a period without an accepted filing is refused at the
# computation and the save (30415). Left unsaved, both stay where they were.
# A VAT-27 (1) filing of the fourth quarter of 2015 in "Bufor", 77004, addressed as the accepted
# filing of the third quarter is (a quarter without an accepted filing).
hyk_script_test(hyk_script_vat27_okno_okres_zajety
  EXPORT VAT_27_1
  SCRIPT vat27_okno_okres_zajety.txt
  ARGS --podnag 77004 --request 2 24
  BEFORE "${hyk_vat27_okno_iv_kwartal}"
  AFTER sql "SELECT 'kwartal ' || PON_Miesiac || ' numer ' || PON_Numer || ' status ' || PON_Status || ', zaakceptowane III kwartalu ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Rok = 2015 AND PON_Miesiac = 3 AND PON_Status = 1) FROM HYK.PodNag WHERE PON_GIDNumer = 77004"
  EXPECT "> type ?PON:Miesiac 3"
         "?PON:Numer spin = 3"
         "> press ?Cli_Zapisz"
         "! [2862] Zmieniono okres - przelicz ponownie deklarację."
         "> press ?PrzeliczButton"
         "> select ?sStatus Zaakceptowana"
         "! [2861] W kwartale 2015/3 złożono już deklarację VAT-27 (numer 1, status \"Zaakceptowana\")."
         "> answer nie"
         "kwartal 4 numer 1 status 0, zaakceptowane III kwartalu 1"
  UNEXPECTED "[8090]"
             "[E]"
             "[8450]")
