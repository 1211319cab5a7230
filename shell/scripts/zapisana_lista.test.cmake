# The declaration list stays open on such an item: "Karta" and the XML export say which item, the
# export asks for no file and writes none.
hyk_script_test(hyk_script_kwota_lista
  EXPORT VAT7LISTA
  SCRIPT zapisana_lista.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1e300 WHERE POE_GIDLp = 47 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${zapisana_vat7_17})"
  EXPECT "> select ?List 1"
         "> press ?Change"
         "! [2861] Deklaracja VAT-7 o numerze "
         "${zapisana_poz47} 1.0e+300 (POE_KwotaL) nie mieści się w typie pozycji"
         "Deklaracja nie zostanie otwarta."
         "> press ?EksportXML"
         "[E] Deklaracja VAT-7 o numerze "
         "${zapisana_poz47} 1.0e+300"
         "[E] Podczas eksportu wystąpiły błędy, plik nie został zapisany."
         "> show"
         "== Deklaracje [VAT7Lista] =="
         "> 1: [~check020.ico] VAT-7 | 2017.11 | "
         "| Zaakceptowana | 17"
         "(end of input)"
  UNEXPECTED "decimal overflow"
             "? file"
             "Zapisano plik"
             "== Deklaracja VAT-7")
