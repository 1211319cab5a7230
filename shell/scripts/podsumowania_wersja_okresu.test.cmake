# A new EU summary or VAT-27 typed for a period another version of its form files opens as a new
# declaration of that version, in both directions, as the VAT-7 family's does: from the
# declaration list the window closes and the list opens the other version (8325) on the typed
# period, where it is computed and saved; called by name, the form answers that version and
# stores nothing. A correction chosen before the period is typed stays one in the other version
# (a VAT-27 (2) correction typed for 06/2016 is stored as the VAT-27 (1)'s correction of that
# month). A VAT-27K (1) typed for a later year, which the VAT-27 (2) corrects in its own
# form, is refused by name and the period put back. Each case:
# name|export and its arguments|commands (~)|expected (~)|the stored rows ("-": none).
set(hyk_pwo_lista "select ?CurrentTab 2~press ?PopupCheck")
foreach(przypadek IN ITEMS
    "ue_po|VAT7LISTA|${hyk_pwo_lista}~menu VATUE_4~type ?PON:Miesiac 6~type ?PON:Rok 2021~press ?PrzeliczButton~press ?Cli_Zapisz~close|> type ?PON:Rok 2021~! [8325] Deklaracja za okres 6 zostanie otwarta w innej wersji formularza.~== Informacja VAT-UE (5) [VAT_UE_5] ==~?PON:Rok spin = 2021  \"rok deklaracji\"~> press ?Cli_Zapisz|7686 7 17 2021/6"
    "ue_przed|VAT7LISTA|${hyk_pwo_lista}~menu VATUE_5~type ?PON:Miesiac 6~type ?PON:Rok 2018~press ?PrzeliczButton~press ?Cli_Zapisz~close|> type ?PON:Rok 2018~! [8325] ~== Informacja VAT-UE (4) [VAT_UE_4] ==~?PON:Rok spin = 2018  \"rok deklaracji\"~> press ?Cli_Zapisz|7686 6 17 2018/6"
    "uek_po|VAT7LISTA|${hyk_pwo_lista}~menu VATUEKm_4~type ?PON:Miesiac 6~type ?PON:Rok 2021~show~close|> type ?PON:Rok 2021~! [8325] ~== Informacja VAT-UEK (5) [VAT_UEK_5] ==~?PON:Rok spin = 2021  \"rok deklaracji\"~?PON:Miesiac spin = 6  \"miesiąc deklaracji\"|-"
    "vat27_przed|VAT7LISTA|${hyk_pwo_lista}~menu VAT27_2~type ?PON:Miesiac 6~type ?PON:Rok 2016~press ?Cli_Zapisz~close|> type ?PON:Rok 2016~! [8325] ~== Informacja VAT-27 (1) [VAT_27_1] ==~?PON:Rok spin = 2016  \"rok deklaracji\"~> press ?Cli_Zapisz|7697 1 26 2016/6"
    "vat27_korekta|VAT7LISTA|${hyk_pwo_lista}~menu VAT27_2~type ?PON:Miesiac 6~type ?PON:Rok 2016~press ?PrzeliczButton~select ?sStatus Zaakceptowana~press ?Cli_Zapisz~type ?lRok 2026~${hyk_pwo_lista}~menu VAT27_2~type ?PON:Miesiac 3~type ?PON:Rok 2026~press ?PrzeliczButton~select ?sStatus Zaakceptowana~press ?Cli_Zapisz~${hyk_pwo_lista}~menu VAT27_2~type ?PON:Miesiac 3~type ?PON:Rok 2026~press ?PON:Korekta:Radio2~type ?PON:Miesiac 6~type ?PON:Rok 2016~press ?PrzeliczButton~select ?sStatus Zaakceptowana~press ?Cli_Zapisz~close|> press ?PON:Korekta:Radio2~> type ?PON:Rok 2016~! [8325] ~== Informacja VAT-27 KOR (1) [VAT_27_1] ==~> ?PON:Korekta:Radio2 = 1 \"korekta informacji\"~> press ?Cli_Zapisz|7697 1 26 2016/6, 7697 3 26 2026/3, 7697 1 26 2016/6 korekta"
    "vat27_po|VAT_27_1 --request 1 26|type ?PON:Rok 2018|> type ?PON:Rok 2018~result: 3|-"
    "vat27k_po|VAT_27K_1 --request 1 27|type ?PON:Miesiac 6~type ?PON:Rok 2018~show~close|> type ?PON:Rok 2018~! [2862] Informacja VAT-27K (1) obejmuje okresy do 2016 roku: za okres 06/2018 korektę składa się na formularzu VAT-27 (2) (korekta). Okres nie został zmieniony.~?PON:Rok spin = 2016  \"rok deklaracji\"~result: 0|-")
  hyk_case("${przypadek}" nazwa wywolanie polecenia oczekiwane zapisane)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie procedura)
  string(REPLACE "~" "\n" polecenia "${polecenia}")
  string(REPLACE "~" ";" oczekiwane "${oczekiwane}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_podsumowania_wersja_okresu_${nazwa}.txt)
  hyk_write_script(${skrypt} "${polecenia}\n")
  hyk_script_test(hyk_script_podsumowania_wersja_okresu_${nazwa}
    EXPORT ${procedura}
    ARGS ${wywolanie}
    SCRIPT ${skrypt}
    AFTER sql "SELECT 'zapisane ' || ifnull(group_concat(PON_GIDTyp || ' ' || PON_Wersja || ' ' || PON_TypPodatku || ' ' || PON_Rok || '/' || PON_Miesiac || CASE WHEN PON_Korekta <> 0 THEN ' korekta' ELSE '' END, ', '), '-') FROM HYK.PodNag WHERE PON_GIDNumer > 9120"
    EXPECT ${oczekiwane} "zapisane ${zapisane}"
    UNEXPECTED "the script stops" "[E]" "hyk:")
endforeach()
