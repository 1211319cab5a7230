# The settlement popup of VAT-7D (6) lists "Dodaj częściową kompensatę" whatever the configuration
# says, enabled exactly when partial settlements are; "Dodaj częściowe rozliczenie" only when they
# are. The demo's VAT-7D (6), accepted, with a payment of 300.00 to the tax office. One case per
# setting: "PARTIAL|ITEMS|DISABLED", the items in the popup's order and the disabled ones (",").
set(hyk_popup_d6 "PON_GIDTyp = 7712 AND PON_Wersja = 6")
set(hyk_popup_d6_platnosc
    "INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_KntTyp, TRP_KntFirma, TRP_KntNumer, TRP_KntLp, TRP_Waluta, TRP_Typ, TRP_Termin, TRP_FormaNr, TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_KwotaSys, TRP_PozostajeSys) SELECT PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, 1, 4304, 1, 1, 0, 'PLN', 2, 79200, 20, 'Przelew', 300, 300, 300, 300 FROM HYK.PodNag WHERE ${hyk_popup_d6} ORDER BY PON_GIDNumer LIMIT 1")
set(hyk_popup_ROZ "ROZ \"Dodaj rozliczenie        \"")
set(hyk_popup_ROZCZ "ROZCZ \"Dodaj częściowe rozliczenie        \"")
set(hyk_popup_KOMP "KOMP \"Dodaj kompensatę        \"")
set(hyk_popup_KOMPCZ "KOMPCZ \"Dodaj częściową kompensatę        \"")
foreach(wiersz IN ITEMS "1|ROZ,ROZCZ,KOMP,KOMPCZ|" "0|ROZ,KOMP,KOMPCZ|KOMPCZ")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 czesciowe)
  list(GET wiersz 1 pozycje)
  list(GET wiersz 2 wylaczone)
  string(REPLACE "," ";" pozycje "${pozycje}")
  string(REPLACE "," ";" wylaczone "${wylaczone}")
  set(oczekiwane)
  set(nieoczekiwane)
  set(n 0)
  foreach(p IN LISTS pozycje)
    math(EXPR n "${n} + 1")
    if(p IN_LIST wylaczone)
      list(APPEND oczekiwane "  ${n} ${hyk_popup_${p}} (disabled)")
    else()
      list(APPEND oczekiwane "  ${n} ${hyk_popup_${p}}")
      list(APPEND nieoczekiwane "${hyk_popup_${p}} (disabled)")
    endif()
  endforeach()
  if(czesciowe STREQUAL "0")
    list(APPEND nieoczekiwane "ROZCZ")
  endif()
  hyk_script_test(hyk_script_vat7d_6_popup_rozliczen_${czesciowe}
    EXPORT VAT_7
    SCRIPT vat7d_6_popup_rozliczen.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE ${hyk_popup_d6}"
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${hyk_popup_d6}"
        && sql "${hyk_popup_d6_platnosc}"
        && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${czesciowe}' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'RozliczeniaCzesciowe'"
    EXPECT "== Deklaracja VAT-7D (6) [VAT_7D_6] =="
           "popup:"
           ${oczekiwane}
    UNEXPECTED "[E]"
               "hyk:"
               ${nieoczekiwane})
endforeach()
