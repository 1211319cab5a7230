# An accepted VAT-UE or VAT-UEK of the forms that serve quarters up to 2016 (and months up to June
# 2017) approved in the window: in a closed period the approval is refused from "Zaakceptowana"
# too, the status list goes back to it and the declaration stays accepted without an approver;
# in an open one it is approved and saved with its approver. The save of the one left accepted in
# a closed period says 2862 where the form refuses such a save (VAT-UE and VAT-UEK (3) of a
# quarter), unchanged as it is; VAT-UE (3B) saves it without a word. The sample's declaration is
# moved to the period and accepted first.
# "NAME|EXPORT|KIND|PON_GIDTYP|PON_WERSJA|YEAR|PERIOD|SHOWN|STORED|THE SAVE'S 2862 (empty: none)".
foreach(przypadek IN ITEMS
        "ue3_kwartal_2017|VAT_UE_3|11|7686|4|2017|1|Zaakceptowana|status 1 zatwierdzil 0|Zapisanie deklaracji VAT-UE za okres 1.2017 nie jest możliwe."
        "ue3_kwartal_2016|VAT_UE_3|11|7686|4|2016|4|Zatwierdzona|status 2 zatwierdzil 1|"
        "uek3_kwartal_2017|VAT_UEK_3|14|7689|4|2017|1|Zaakceptowana|status 1 zatwierdzil 0|Zapisanie deklaracji VAT-UEK za okres 1.2017 nie jest możliwe."
        "ue3b_lipiec_2017|VAT_UE_3B|17|7686|5|2017|7|Zaakceptowana|status 1 zatwierdzil 0|")
  hyk_case("${przypadek}" nazwa eksport rodzaj typ wersja rok okres widoczny zapisane odmowa)
  set(deklaracja "PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_GIDNumer = (SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja})")
  set(nieoczekiwane)
  set(komunikat)
  if(odmowa)
    set(komunikat "! [2862] ${odmowa}")
  else()
    set(nieoczekiwane "[2862]")
  endif()
  hyk_script_test(hyk_script_status_okres_zaakceptowanej_${nazwa}
    EXPORT ${eksport}
    SCRIPT status_okres_zaakceptowanej.txt
    ARGS --podnag @ID@ --request 2 ${rodzaj}
    BEFORE sql "UPDATE HYK.PodNag SET PON_TypPodatku = ${rodzaj}, PON_Rok = ${rok}, PON_Miesiac = ${okres}, PON_Kwartal = ${okres}, PON_Status = 1, PON_OpeZatNumer = 0 WHERE ${deklaracja}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${deklaracja}"
    AFTER sql "SELECT 'status ' || PON_Status || ' zatwierdzil ' || (ifnull(PON_OpeZatNumer, 0) > 0) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> select ?sStatus Zatwierdzona"
           "?sStatus droplist = ${widoczny} ("
           "> press ?Cli_Zapisz"
           ${komunikat}
           "${zapisane}"
    UNEXPECTED "[8090]" "[E]" "hyk:" ${nieoczekiwane})
endforeach()
