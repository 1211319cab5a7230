# VAT-7K (7) keeps the ratio it applies apart from the estimate: a typed 75.25 % is stored as typed
# (76 % applied), and an estimate of 98.40 % applied as 100 % under one quarter's 2 %/98 % indicator
# is applied as 99 % once the declaration moves to a quarter without it (the configuration dates the
# indicator on for the first quarter of 2013 and off for the second).
foreach(przypadek IN ITEMS
        "szacunek|?PON:StrukturaSprzedazy spin = 75.25%|struktura 75.25 kwartal 1 50/55/60/65 7194.00/46224.00/24739.00/24739.00|"
        "wskaznik|?PON:StrukturaSprzedazy spin = 98.40%|struktura 98.40 kwartal 2 50/55/60/65 8676.00/47706.00/26221.00/26221.00|INSERT INTO HYK.Konfig (Kon_Numer, Kon_Lp, Kon_Wartosc) VALUES (20110, 8490, '1'), (20110, 8581, '0')")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 pokazana)
  list(GET przypadek 2 zapisane)
  list(GET przypadek 3 konfiguracja)
  set(przed)
  if(konfiguracja)
    set(przed "sql;${konfiguracja}")
  endif()
  hyk_script_test(hyk_script_wczytanie_struktura_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT wczytanie_struktura_${nazwa}.txt
    BEFORE "${przed}"
    AFTER sql "SELECT 'struktura ' || printf('%.2f', P.PON_StrukturaSprzedazy) || ' kwartal ' || P.PON_Miesiac || ' 50/55/60/65 ' || printf('%.2f/%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 48 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 73 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 97 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 99 THEN E.POE_KwotaL END)) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = 9076 GROUP BY P.PON_GIDNumer"
    EXPECT "== Deklaracja VAT-7K (7) [VAT_7K_7] =="
           "${pokazana}"
           "> press ?Cli_Zapisz"
           "== Deklaracje [VAT7Lista] =="
           "${zapisane}"
    UNEXPECTED "[8090]"
               "[E]"
               "? [")
endforeach()
