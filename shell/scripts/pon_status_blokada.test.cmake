# A user-defined declaration's status chosen while its save is locked is not stored (nor its
# payments): the list shows the status in force again; unlocked, the same choice is stored at once.
# Before, the lock held the save button only, and the status went to the database.
hyk_script_test(hyk_script_pon_status_blokada
  EXPORT PONLISTA
  SCRIPT pon_status_blokada.txt
  ARGS 0
  AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = 'DEMO-VAT'"
  EXPECT "> set ?ReadOnlyMode on"
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Bufor (Bufor | Zaakceptowana | Zatwierdzona)"
         "> set ?ReadOnlyMode off"
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Zaakceptowana ("
         "status 1"
  UNEXPECTED "[E]" "hyk:")
