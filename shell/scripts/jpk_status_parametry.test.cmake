# A JPK file is accepted as it is written by a save: a JPK_V7M whose tax office changed after its
# computation is refused with 2861 and stays in "Bufor"; computed again, it is accepted with the
# new office.
hyk_script_test(hyk_script_jpk_status_parametry
  EXPORT PONLISTAJPK
  SCRIPT jpk_status_parametry.txt
  ARGS 0
  AFTER sql "SELECT 'plik ' || PON_Status || ' urzad ' || PON_USNumer FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
  EXPECT "> select ?sStatus Zaakceptowana"
         "[2861] Aby zastosować zmiany parametrów generacji, należy ponownie przeliczyć plik."
         "?sStatus droplist = Bufor"
         "> press ?PrzeliczButton"
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Zaakceptowana"
         "plik 1 urzad 2"
  UNEXPECTED "[E]" "hyk:")
