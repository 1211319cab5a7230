# The summary window's life cycle on the oldest (VAT-UE (1)) and the newest (VAT-UE (5)) form: a
# pinned insert once saved goes on to a freshly primed new declaration (nobody modified it yet),
# saved beside the first.
foreach(forma IN ITEMS "ue1|2008" "ue5|2025")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 rok)
  hyk_script_test(hyk_script_pinezka_nastepna_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT pinezka_nastepna_${nazwa}.txt
    BEFORE sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)"
    AFTER sql "SELECT 'stored ' || COUNT(*) || ': ' || group_concat(PON_Rok || '.' || PON_Miesiac || '/' || PON_Status, ' ') FROM (SELECT PON_Rok, PON_Miesiac, PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7686 ORDER BY PON_Rok, PON_Miesiac)"
    EXPECT "> press ?Pinezka"
           "> press ?Cli_Zapisz"
           "?sZmodyfikowal entry =  (read-only)"
           "> show"
           "> press ?Cli_Zapisz"
           "> close"
           "stored 2: ${rok}.1/0 ${rok}.2/0"
    UNEXPECTED "[8450]"
               "[8090]"
               "[E]"
               "hyk:")
endforeach()
# The same on the VAT-ZD notification, whose first field is not the year: after the pinned save the
# next new notification takes the focus where a new one opens (the heading passes it to the
# creditor's check), not in the year.
hyk_script_test(hyk_script_pinezka_nastepna_vatzd
  EXPORT VATZD_2
  ARGS --request 1 2026 12
  SCRIPT pinezka_nastepna_vatzd.txt
  AFTER sql "SELECT 'stored ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> press ?Cli_Zapisz" "> focus" "  focus: ?bWierzyciel" "stored 1"
  UNEXPECTED "focus: ?PON:Rok" "[E]" "hyk:")
