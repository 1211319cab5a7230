# After a save the declaration editor stays on its save button, where a new window opens: a pinned
# window's next new declaration, and a window whose save the database refused (here a unique index
# refuses the remark another declaration has; the remark stays unsaved). Each case: name|the
# index (or none)|the text the save shows first|the stored remarks.
set(hyk_pon_fokus_indeks "CREATE UNIQUE INDEX HYK.pon_odmowa ON PodNag (PON_Uwagi) WHERE PON_Uwagi = 'odmowa'")
foreach(przypadek IN ITEMS "przypiety|SELECT 1|== Deklaracja DEMO-VAT/2/11/2026|uwagi zapisana"
                           "odmowa|${hyk_pon_fokus_indeks}|! [120]|uwagi 0")
  hyk_case("${przypadek}" nazwa indeks po zapisane)
  hyk_script_test(hyk_script_pon_zapis_fokus_${nazwa}
    EXPORT PONLISTA
    SCRIPT pon_zapis_fokus_${nazwa}.txt
    ARGS 0
    BEFORE sql "UPDATE HYK.PodNag SET PON_Uwagi = 'odmowa' WHERE PON_GIDNumer = 9030" && sql "${indeks}"
    AFTER sql "SELECT 'uwagi ' || ifnull(group_concat(PON_Uwagi, ','), 0) FROM HYK.PodNag WHERE PON_DPNID = 1 AND PON_Uwagi <> ''"
    EXPECT "> press ?Cli_Zapisz"
           "${po}"
           "> focus"
           "focus: ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
