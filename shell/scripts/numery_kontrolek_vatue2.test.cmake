# The control numbers of the VAT-UE (2) and VAT-UEK (2) windows, by which extensions address their
# controls: the data tab ends at 85 (VAT-UEK: 89), the supplies tab opens there with its list, the
# three position tabs hold no per-contractor detail lists, and the buttons at the window's right
# edge run from 137 to 142 (VAT-UEK: 150 to 155). Rows
# "NAME|PON_GIDTyp|TITLE|NIP|SUPPLIES LIST|SAVE|CANCEL|PIN|RECEIPT": the demo's declaration of that
# version, its general tab, then its supplies tab.
foreach(wiersz IN ITEMS "ue2|7686|Informacja VAT-UE (2) [VAT_UE_2]|38|87|137|138|142|140"
                        "uek2|7689|Informacja VAT-UEK (2) [VAT_UEK_2]|38|91|150|151|155|153")
  hyk_case("${wiersz}" nazwa typ tytul nip dostawy zapisz anuluj pinezka upo)
  hyk_script_test(hyk_script_numery_kontrolek_${nazwa}
    EXPORT VAT_7
    SCRIPT numery_kontrolek_vatue2.txt
    ARGS --podnag @ID@ --request 6
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = 2"
    EXPECT "== ${tytul} =="
           "  ${zapisz} ?Cli_Zapisz button"
           "  ${anuluj} ?Cli_Anuluj button"
           "  ${upo} ?PobierzUPO button"
           "  ${pinezka} ?Pinezka check"
           "> select ?CurrentTab 2"
           "  ${nip} ?NIP entry"
           "> select ?CurrentTab 3"
           "  ${dostawy} ?BrowseDostawy list"
    UNEXPECTED "[E]"
               "DostawyDet"
               "hyk:")
endforeach()
