# A new declaration that carries the surplus of the previous one (box 42, disabled) counts it in its
# totals from the start: saved as prepared, without "Przelicz", it stores box 51, the surplus (box 56)
# and the amount carried forward (box 62) with it, so the next period carries it on. The demo's
# November 2026 VAT-7 (9009) carries 500 (item 99); a December declaration of each monthly version
# of the family (PON_Wersja 20 and 21) is saved and its items 29, 73, 97 and 99 read back.
foreach(przypadek "vat7_19|VAT_7_19|20|?VAT7:Liczba_73 spin = 500.00" "vat7_20|VAT_7_20|21|?VAT7:Liczba_73 spin = 500.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa eksport wersja pole)
  hyk_script_test(hyk_script_nowa_nadwyzka_przeniesiona_${nazwa}
    EXPORT ${eksport}
    SCRIPT nowa_nadwyzka_przeniesiona.txt
    ARGS --request 1 2026 12
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 500 WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 99"
    AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja} AND PON_Rok = 2026 AND PON_Miesiac = 12 AND POE_GIDLp IN (29, 73, 97, 99) ORDER BY POE_GIDLp)"
    EXPECT "?VAT7:Liczba_29 spin = 500.00 (disabled)"
           "${pole}"
           "> press ?Cli_Zapisz"
           "zapisane 29=500.00 73=500.00 97=500.00 99=500.00"
    UNEXPECTED "[E]")
endforeach()
