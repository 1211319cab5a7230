# A save that another action starts (here the graph, which saves the declaration before it draws)
# replaces the payment lines of a changed amount to pay; the payments list shows the replaced
# lines, as it does after the save button or after leaving the amounts tab.
hyk_script_test(hyk_script_place_platnosci_po_wykresie
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_platnosci_po_wykresie.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  AFTER sql "SELECT 'platnosci ' || group_concat(printf('%.2f', TRP_Kwota), ',') FROM HYK.TraPlat WHERE TRP_GIDTyp = 6272 AND TRP_GIDNumer = @ID@"
  EXPECT "> press ?TABPLATNOSCI"
         "1: [~gr_zam20.ico] Przelew | Urząd Skarbowy Warsz | 20.10.2026 |  | 5000.00 | 5000.00"
         "platnosci 5000.00"
  UNEXPECTED "4210.00 | 4210.00"
             "[1213]"
             "[E]")
