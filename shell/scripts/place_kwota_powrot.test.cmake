# The payment line of a payroll declaration follows its stored amount to pay, whichever save
# stored the last change: an amount to pay changed (5000) and stored by a leave of the amounts tab
# or by the graph's save, then typed back to what the declaration first said (4210) and stored
# again, leaves one payment line of 4210 beside the item of 4210. "NAME|SCRIPT".
foreach(wiersz IN ITEMS "zakladka|place_kwota_powrot_zakladka.txt" "wykres|place_kwota_powrot_wykres.txt")
  hyk_case("${wiersz}" nazwa skrypt)
  hyk_script_test(hyk_script_place_kwota_powrot_${nazwa}
    EXPORT DEKLEDYCJA ARGS --podnag 9031 --request 2
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = CASE POE_Pozycja WHEN 2 THEN 0 ELSE 4210 END WHERE POE_GIDTyp = 6272 AND POE_GIDNumer = 9031"
        && sql "UPDATE HYK.TraPlat SET TRP_Kwota = 4210, TRP_Pozostaje = 4210, TRP_KwotaSys = 4210, TRP_PozostajeSys = 4210 WHERE TRP_GIDTyp = 6272 AND TRP_GIDNumer = 9031"
    AFTER sql "SELECT 'platnosci ' || group_concat(printf('%.2f', TRP_Kwota), ',') || ' do wplaty ' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 6272 AND POE_GIDNumer = 9031 AND POE_Pozycja = 3) FROM HYK.TraPlat WHERE TRP_GIDTyp = 6272 AND TRP_GIDNumer = 9031"
    EXPECT "> type ?PIT4:KWOTA_DOWPLATY 5000"
           "> type ?PIT4:KWOTA_DOWPLATY 4210"
           "> press ?Cli_Zapisz"
           "platnosci 4210.00 do wplaty 4210.00"
    UNEXPECTED "platnosci 5000.00" "[E]" "hyk:")
endforeach()
