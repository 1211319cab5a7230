# The VAT-7K (8) window writes the taxpayer kind "nie będący" in two words, as the form does (the
# window it is built on writes "niebędący"); the sample's company, stored with kind 1, shows it chosen.
hyk_script_test(hyk_script_okno_7k8
  EXPORT VAT_7
  SCRIPT okno_7k8.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 8 AND PON_Rok = 2014 AND PON_Miesiac = 3"
  AFTER sql "SELECT 'rodzaj ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 6"
  EXPECT "== Deklaracja VAT-7K (8) [VAT_7K_8] =="
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "?Option1:Radio2 = 2 \"2. Osoba fizyczna\""
         "rodzaj 1"
  UNEXPECTED "niebędący" "[E]" "hyk:")
