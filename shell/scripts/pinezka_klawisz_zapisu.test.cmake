# A pinned window's next new declaration after a save of a new one: a copy of the one just saved
# (here its period, so the period search takes that declaration up again) or the header the window
# opened with (today's period, a new declaration). Which save makes the copy is the form kind's:
# the VAT-UE (3B) window copies after a plain click or a double click on "Zapisz" and not after a
# click with Ctrl held; VAT-UE (5), and (4) beside it, copy only after the click with Ctrl.
# Rows "NAME|EXPORT|YEAR TYPED|THE SAVE|THE NEXT ONE'S YEAR|ITS MONTH".
foreach(wiersz IN ITEMS
    "ue3b_klik|VAT_UE_3B|2016|press ?Cli_Zapisz|2016|3"
    "ue3b_dwuklik|VAT_UE_3B|2016|click ?Cli_Zapisz double|2016|3"
    "ue3b_ctrl|VAT_UE_3B|2016|click ?Cli_Zapisz ctrl|2026|12"
    "ue5_klik|VAT_UE_5|2025|press ?Cli_Zapisz|2026|12"
    "ue5_ctrl|VAT_UE_5|2025|click ?Cli_Zapisz ctrl|2025|3"
    "ue4_klik|VAT_UE_4|2019|press ?Cli_Zapisz|2026|12")
  hyk_case("${wiersz}" nazwa eksport rok zapis nastepnyRok nastepnyMiesiac)
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/pinezka_klawisz_zapisu_${nazwa}.txt")
  file(WRITE "${skrypt}" "type ?PON:Rok ${rok}\ntype ?PON:Miesiac 3\npress ?Pinezka\n${zapis}\nshow\nclose\n")
  hyk_script_test(hyk_script_pinezka_klawisz_zapisu_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${skrypt}
    ARGS --request 1 17
    BEFORE sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)"
    AFTER sql "SELECT 'stored ' || COUNT(*) || ': ' || group_concat(PON_Rok || '.' || PON_Miesiac || '/' || PON_Status, ' ') FROM HYK.PodNag WHERE PON_GIDTyp = 7686"
    EXPECT "> ${zapis}"
           "?PON:Rok spin = ${nastepnyRok}  \"rok"
           "?PON:Miesiac spin = ${nastepnyMiesiac}  \"miesiąc"
           "> show"
           "> close"
           "stored 1: ${rok}.3/0"
    UNEXPECTED "[E]" "hyk:")
endforeach()
