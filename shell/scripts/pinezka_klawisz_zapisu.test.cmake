# A pinned window's next new declaration after a save of a new one: a copy of the one just saved
# (here its period, so the period search takes that declaration up again) or the header the window
# opened with (the period it proposes, a new declaration: November 2026 on the tests' day, the last
# period of its own years for an older version). Which
# save makes the copy is the form kind's: the VAT-UE and VAT-UEK (3B) windows copy after a plain
# click or a double click on "Zapisz" and not after a click with Ctrl held; VAT-UE (5), and (4)
# beside it, copy only after the click with Ctrl. The correction is made of the period's VAT-UE
# (3B), stored first.
# Rows "NAME|EXPORT|KIND|PON_GIDTyp|YEAR TYPED|THE SAVE|THE NEXT ONE'S YEAR|ITS MONTH".
set(podstawa_uek3b "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta) VALUES (7686, 1, 9600, 17, 2016, 3, 3, 5, 1, 1, 0)")
foreach(wiersz IN ITEMS
    "ue3b_klik|VAT_UE_3B|17|7686|2016|press ?Cli_Zapisz|2016|3"
    "ue3b_dwuklik|VAT_UE_3B|17|7686|2016|click ?Cli_Zapisz double|2016|3"
    "ue3b_ctrl|VAT_UE_3B|17|7686|2016|click ?Cli_Zapisz ctrl|2017|6"
    "uek3b_klik|VAT_UEK_3B|18|7689|2016|press ?Cli_Zapisz|2016|3"
    "uek3b_ctrl|VAT_UEK_3B|18|7689|2016|click ?Cli_Zapisz ctrl|2017|6"
    "ue5_klik|VAT_UE_5|17|7686|2025|press ?Cli_Zapisz|2026|11"
    "ue5_ctrl|VAT_UE_5|17|7686|2025|click ?Cli_Zapisz ctrl|2025|3"
    "ue4_klik|VAT_UE_4|17|7686|2019|press ?Cli_Zapisz|2019|12")
  hyk_case("${wiersz}" nazwa eksport rodzaj typ rok zapis nastepnyRok nastepnyMiesiac)
  set(przed sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)")
  if(typ EQUAL 7689)
    list(APPEND przed && sql "${podstawa_uek3b}")
  endif()
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/pinezka_klawisz_zapisu_${nazwa}.txt")
  file(WRITE "${skrypt}" "type ?PON:Rok ${rok}\ntype ?PON:Miesiac 3\npress ?Pinezka\n${zapis}\nshow\nclose\n")
  hyk_script_test(hyk_script_pinezka_klawisz_zapisu_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${skrypt}
    ARGS --request 1 ${rodzaj}
    BEFORE ${przed}
    AFTER sql "SELECT 'stored ' || COUNT(*) || ': ' || group_concat(PON_Rok || '.' || PON_Miesiac || '/' || PON_Status, ' ') FROM HYK.PodNag WHERE PON_GIDTyp = ${typ}"
    EXPECT "> ${zapis}"
           "?PON:Rok spin = ${nastepnyRok}"
           "?PON:Miesiac spin = ${nastepnyMiesiac}"
           "> show"
           "> close"
           "stored 1: ${rok}.3/0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
