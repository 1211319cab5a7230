# A standalone VAT-ZD notification with no position is not accepted: the status's change is refused
# naming what it lacks, the save keeps it in "Bufor", and no notification of the period is stored
# accepted (before, it was stored accepted with no position).
hyk_script_test(hyk_script_vatzd_pusty_sam
  EXPORT VATZD_2
  SCRIPT vatzd_pusty_sam.txt
  ARGS --request 1 2026 12
  AFTER sql "SELECT 'zaakceptowane ' || count(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 AND PON_Rok = 2026 AND PON_Miesiac = 12 AND PON_Status IN (1, 2)"
  EXPECT "[2862] Zawiadomienie nie jest dołączone"
         "> select ?sStatus Zaakceptowana"
         "[2861] Zawiadomienie VAT-ZD nie ma żadnej pozycji: nie zostanie zaakceptowane."
         "> press ?Cli_Zapisz"
         "zaakceptowane 0"
  UNEXPECTED "hyk:")
