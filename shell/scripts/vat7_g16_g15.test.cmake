# The demo's declarations of the versions of 2016 and 2015 in "Bufor", each opened from the
# declaration list for its period in its own form, recomputed and saved without a message or
# refusal; what each keeps: its rows (the company's), its period, its base, tax due and input tax
# from the register (the fourth quarter of 2015 with the documents of the VAT-7D demo's quarter)
# and its tax to pay, surplus and carried amount.
hyk_script_test(hyk_script_vat7_g16_g15
  EXPORT VAT7LISTA
  SCRIPT vat7_g16_g15.txt
  AFTER sql "SELECT 'wersja ' || P.PON_Wersja || ' ' || P.PON_Rok || '.' || P.PON_Miesiac || ' status ' || P.PON_Status || ' pozycje ' || COUNT(*) || ' podstawa/nalezny/naliczony ' || printf('%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 146 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 70 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 73 THEN E.POE_KwotaL END)) || ' wplata/nadwyzka/przeniesienie ' || printf('%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 94 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 97 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 99 THEN E.POE_KwotaL END)) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE (P.PON_GIDTyp = 2768 AND P.PON_Wersja IN (16, 17)) OR (P.PON_GIDTyp = 7696 AND P.PON_Wersja IN (9, 10)) GROUP BY P.PON_GIDNumer ORDER BY P.PON_Rok DESC, P.PON_GIDTyp"
  EXPECT "> select ?sTypDeklaracji VAT-7"
         "> press ?Change"
         "== Deklaracja VAT-7 (16) [VAT_7_16] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> select ?sTypDeklaracji VAT-7K"
         "> press ?Change"
         "== Deklaracja VAT-7K (10) [VAT_7K_10] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> press ?Change"
         "== Deklaracja VAT-7K (9) [VAT_7K_9] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> select ?sTypDeklaracji VAT-7"
         "> press ?Change"
         "== Deklaracja VAT-7 (15) [VAT_7_15] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "wersja 17 2016.11 status 0 pozycje 102 podstawa/nalezny/naliczony 27000.00/4000.00/2760.00 wplata/nadwyzka/przeniesienie 1240.00/0.00/0.00"
         "wersja 10 2016.3 status 0 pozycje 102 podstawa/nalezny/naliczony 73500.00/9585.00/9280.00 wplata/nadwyzka/przeniesienie 305.00/0.00/0.00"
         "wersja 16 2015.11 status 0 pozycje 101 podstawa/nalezny/naliczony 48500.00/4480.00/7820.00 wplata/nadwyzka/przeniesienie 0.00/3340.00/3340.00"
         "wersja 9 2015.4 status 0 pozycje 101 podstawa/nalezny/naliczony 123500.00/17775.00/16340.00 wplata/nadwyzka/przeniesienie 1435.00/0.00/0.00"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "[2862]")
