# The summaries tab of the declaration list follows a summary saved for another period than its
# filter shows, as the VAT-7 tab follows a return: the filter moves to the saved declaration's year
# and month (its quarter on the quarterly choice) and the list shows it. A VAT-UE (5) and a VAT-27
# (2) typed for May 2026 on the monthly choice, and the VAT-UE (3) on the quarterly one, saved for
# the fourth quarter of 2016 it proposes. Each case: name|commands (separated by "~")|the filter
# after the save|the row shown.
foreach(przypadek IN ITEMS
        "ue5|menu VATUE_5~type ?PON:Miesiac 5~press ?Cli_Zapisz|?lMiesiac spin = 05~?lRok spin = 2026|VAT-UE | 2026.05 |"
        "vat27|select ?sVAT27OpcjeGrupowania 2~menu VAT27_2~type ?PON:Miesiac 5~press ?PrzeliczButton~press ?Cli_Zapisz|?lMiesiac spin = 05~?lRok spin = 2026|VAT-27 | 2026.05 |"
        "ue3_kwartal|select ?sTypDeklaracjiUE Kwartalna~menu VATUE_3~press ?Cli_Zapisz|?lKwartal spin = 4~?lRok spin = 2016|VAT-UE | 2016 IV |")
  hyk_case("${przypadek}" nazwa polecenia filtr wiersz)
  string(REPLACE "~" ";" filtr "${filtr}")
  hyk_skrypt_tabeli(skrypt hyk_script_podsumowania_okres_zapisanej_${nazwa} "select ?CurrentTab 2~${polecenia}~show")
  hyk_script_test(hyk_script_podsumowania_okres_zapisanej_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    EXPECT "> press ?Cli_Zapisz" "${wiersz}" ${filtr} "> show"
    UNEXPECTED "[E]" "hyk:")
endforeach()
