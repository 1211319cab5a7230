# After a saved change the payroll declaration list reloads from its first row, keeping the marks;
# the changed amount is stored.
hyk_script_test(hyk_script_dekllista_po_zapisie
  EXPORT DEKLLISTA
  SCRIPT dekllista_po_zapisie.txt
  AFTER sql "SELECT 'kwota ' || POE_KwotaL FROM HYK.PodElem WHERE POE_Pozycja = 1 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Miesiac = 11)"
  EXPECT "> press ?Cli_Zapisz"
         "> 1: [~check020.ico] 09 | 2026 | "
         "2: [~check120.ico] 10 | 2026 | "
         "kwota 250"
  UNEXPECTED "[E]")
