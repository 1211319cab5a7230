# "Wg kontrahentów" on the supplies tab of every summary window that has the view: off, the detail
# list is hidden and the group list takes the sheet's height (290) less 64 (VAT-UEK 68); on, the
# detail list shows and the group list gives it room, the sheet less 186 (VAT-UEK 163). The grouped
# VAT-27 (2) keeps its own room: a filing less 55 and 140, a correction less 75 and 160. Each
# window in view, as the list opens it (the sample has no VAT-UEK (5) nor a grouped VAT-27 (2): the
# rows store one).
# Rows "NAME|PON_GIDNumer|TITLE|THE GROUP LIST'S HEIGHT OFF|ON|DETAIL LIST".
hyk_vat27_kopia(vat27_grp 77001 26 2026 5 4 0)
set(vat27_grp_kor "UPDATE HYK.PodNag SET PON_Korekta = 1 WHERE PON_GIDNumer = 77001")
set(uek5 "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7689, 1, 77004, 18, 2026, 8, 8, 7, 1, 0)")
foreach(wiersz IN ITEMS
    "ue5|9007|Informacja VAT-UE (5) [VAT_UE_5]|226|104|?BrowseQueue:DostawyDet"
    "uek5|77004|Informacja VAT-UEK (5) [VAT_UEK_5]|222|127|?BrowseQueue:DostawyDet"
    "ue4|9103|Informacja VAT-UE (4) [VAT_UE_4]|226|104|?BrowseQueue:DostawyDet"
    "uek4|9105|Informacja VAT-UEK (4) [VAT_UEK_4]|222|127|?BrowseQueue:DostawyDet"
    "ue3b|9106|Informacja VAT-UE (3) [VAT_UE_3b]|226|104|?BrowseQueue:DostawyDet"
    "uek3b|9108|Informacja VAT-UEK (3) [VAT_UEK_3b]|222|127|?BrowseQueue:DostawyDet"
    "vat27_grp|77001|Informacja VAT-27 Grp (2) [VAT_27_2Grp]|235|150|?BrowseDostawyDet"
    "vat27_grp_kor|77001|Informacja VAT-27 KOR (2) [VAT_27_2Grp]|215|130|?BrowseDostawyDet")
  hyk_case("${wiersz}" nazwa id tytul bez z szczegoly)
  set(przed)
  if(nazwa STREQUAL "uek5")
    set(przed sql "${uek5}")
  elseif(nazwa STREQUAL "vat27_grp")
    set(przed sql "${vat27_grp}")
  elseif(nazwa STREQUAL "vat27_grp_kor")
    set(przed sql "${vat27_grp}" && sql "${vat27_grp_kor}")
  endif()
  hyk_script_test(hyk_script_wg_kontrahentow_wysokosc_${nazwa}
    EXPORT VAT_7
    SCRIPT wg_kontrahentow_wysokosc.txt
    ARGS --podnag ${id} --request 6
    BEFORE ${przed}
    EXPECT "== ${tytul} =="
           "> select ?CurrentTab 3"
           "?CurrentTab sheet tab Dostawy  height 290"
           "?BrowseDostawy list"
           "height ${bez}"
           "> press ?WgKontrahentow"
           "?BrowseDostawy list"
           "height ${z}"
           "${szczegoly} list"
           "> press ?WgKontrahentow"
           "?BrowseDostawy list"
           "height ${bez}"
           "> show"
    UNEXPECTED "[E]" "hyk:")
endforeach()
