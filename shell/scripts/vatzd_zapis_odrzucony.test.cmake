# "Generuj pozycje" of the VAT-ZD tab whose save before it fails (the database refuses the annex's
# row): the failure is shown and nothing is generated (the service is not called over an annex
# that was rolled back), the window stays; closed with "Nie", nothing is left behind.
hyk_script_test(hyk_vatzd_zapis_odrzucony
  RUNNER wyzwalacz_odmowy.sh
  ARGS "CREATE TRIGGER odmowa_zalacznika BEFORE INSERT ON PodNag WHEN NEW.PON_GIDTyp = 7714 BEGIN SELECT RAISE(ABORT, 'odmowa zalacznika')^ END"
       ${CMAKE_SOURCE_DIR}/shell/scripts/zd_ksieg_generuj.txt
       "SELECT 'zalaczniki ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11) || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElemDok)"
       @EXPECT@
       @UNEXPECTED@
       VAT_7_15 --request 1 2026 11
  EXPECT "> press ?btnPrzelczVATZD"
         "odmowa zalacznika"
         "> close"
         "zalaczniki 1 pozycje 1"
  UNEXPECTED "VAT7_ZD_GenerujPozycje" "[I] FS-22/08/2026/1")
