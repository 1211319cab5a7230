# The taxpayer's address out of "Bufor": the country list (or the country typed as text) is
# disabled, while the other address boxes are read-only like every other entry of the page, so that
# an accepted address can still be read and copied. Each form that has the address section, on the
# sample's declaration of its version put into "Zaakceptowana".
# Each case: export | declaration | year | month or quarter | how the country box shows.
set(_kraj_lista "?VAT7:Tekst_15 droplist = Polska" "Włochy) (disabled)")
foreach(przypadek IN ITEMS
    "VAT_7_13|9074|2013|3|lista" "VAT_7_12|9072|2012|12|lista" "VAT_7_11|9089|2010|11|lista"
    "VAT_7_10|9088|2009|11|lista" "VAT_7_9|9087|2008|11|lista" "VAT_7_8|9086|2005|11|tekst"
    "VAT_7K_7|9076|2013|1|lista" "VAT_7K_6|9073|2012|4|lista" "VAT_7K_5|9091|2010|3|lista"
    "VAT_7K_3|9090|2009|3|lista" "VAT_7D|9092|2009|4|lista" "VAT_7D_2|9093|2010|4|lista"
    "VAT_7D_3|9094|2012|4|lista" "VAT_7D_4|9095|2013|1|lista")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 id)
  list(GET przypadek 2 rok)
  list(GET przypadek 3 okres)
  list(GET przypadek 4 kraj)
  if(kraj STREQUAL "lista")
    set(_kraj ${_kraj_lista})
  else()
    set(_kraj "?VAT7:Tekst_15 entry = Polska (disabled)")
  endif()
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_adres_zaakceptowanej_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    SCRIPT adres_zaakceptowanej.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?CurrentTab 2" ${_kraj}
           "?VAT7:Tekst_16 entry = MAZOWIECKIE (read-only)"
           "?VAT7:Tekst_17 entry = Warszawa (read-only)"
           "?VAT7:Tekst_23 entry = Warszawa (read-only)"
    UNEXPECTED "MAZOWIECKIE (disabled)" "[E]" "hyk:")
endforeach()
# Accepted in the window and put back into "Bufor": the address is read-only while accepted and
# open to typing again in "Bufor"; the declaration is stored in "Bufor".
hyk_script_test(hyk_script_adres_zaakceptowanej_powrot
  EXPORT VAT_7_10
  ARGS --podnag 9088 --request 2 2009 11
  SCRIPT adres_zaakceptowanej_powrot.txt
  AFTER sql "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9088"
  EXPECT "> select ?sStatus 2" "> select ?CurrentTab 2" ${_kraj_lista}
         "?VAT7:Tekst_16 entry = MAZOWIECKIE (read-only)"
         "> select ?sStatus 1" "> select ?CurrentTab 2"
         "?VAT7:Tekst_16 entry = MAZOWIECKIE  \"11.\""
         "> press ?Cli_Zapisz" "status 0"
  UNEXPECTED "MAZOWIECKIE (disabled)" "[E]" "hyk:")
