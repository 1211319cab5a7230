# The calculation date the declaration list shows ("Data obliczenia", the header's PON_TStamp) after
# a stored declaration in "Bufor" is computed and saved: VAT-7D (8), (7) and (2), VAT-7 (20) and (16)
# to (12), VAT-7K (13), (11) and (5) stamp it at the computation, so the list shows the day of the
# computation; VAT-7D (6) and (1), VAT-7 (11) and (10) and VAT-7K (9) stamp only their
# PON_DataObliczenia and the list keeps the date the declaration had. Before the run the
# declaration's stamp is set to 7 December 2016 (850000000 seconds from 1990).
# Each case: test name|kind as the list names it|PON_GIDTyp|PON_Wersja|version the list shows|
# year|quarter or month|its control in the list|the period as the list writes it|date after.
foreach(przypadek IN ITEMS "vat7d_stempel_obliczenia_8|VAT-7D|7712|8|8|2016|4|?lKwartal|2016 IV|@TODAY@"
                           "vat7d_stempel_obliczenia_7|VAT-7D|7712|7|7|2016|2|?lKwartal|2016 II|@TODAY@"
                           "vat7d_stempel_obliczenia_6|VAT-7D|7712|6|6|2015|4|?lKwartal|2015 IV|07.12.2016"
                           "vat7d_stempel_obliczenia_2|VAT-7D|7712|2|2|2010|4|?lKwartal|2010 IV|@TODAY@"
                           "vat7d_stempel_obliczenia_1|VAT-7D|7712|1|1|2009|4|?lKwartal|2009 IV|07.12.2016"
                           "vat7_stempel_obliczenia_20|VAT-7|2768|21|20|2026|08|?lMiesiac|2026.08|@TODAY@"
                           "vat7_stempel_obliczenia_7k_13|VAT-7K|7696|13|13|2019|2|?lKwartal|2019 II|@TODAY@"
                           "vat7_stempel_obliczenia_7k_11|VAT-7K|7696|11|11|2017|4|?lKwartal|2017 IV|@TODAY@"
                           "vat7_stempel_obliczenia_7k_9|VAT-7K|7696|9|9|2015|4|?lKwartal|2015 IV|07.12.2016"
                           "vat7_stempel_obliczenia_7k_5|VAT-7K|7696|5|5|2010|3|?lKwartal|2010 III|@TODAY@"
                           "vat7_stempel_obliczenia_16|VAT-7|2768|17|16|2016|11|?lMiesiac|2016.11|@TODAY@"
                           "vat7_stempel_obliczenia_15|VAT-7|2768|16|15|2015|11|?lMiesiac|2015.11|@TODAY@"
                           "vat7_stempel_obliczenia_14|VAT-7|2768|15|14|2014|09|?lMiesiac|2014.09|@TODAY@"
                           "vat7_stempel_obliczenia_13|VAT-7|2768|14|13|2013|03|?lMiesiac|2013.03|@TODAY@"
                           "vat7_stempel_obliczenia_12|VAT-7|2768|13|12|2012|12|?lMiesiac|2012.12|@TODAY@"
                           "vat7_stempel_obliczenia_11|VAT-7|2768|12|11|2010|11|?lMiesiac|2010.11|07.12.2016"
                           "vat7_stempel_obliczenia_10|VAT-7|2768|11|10|2009|11|?lMiesiac|2009.11|07.12.2016")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 TYP)
  list(GET p 2 gidTyp)
  list(GET p 3 ponWersja)
  list(GET p 4 wersja)
  list(GET p 5 ROK)
  list(GET p 6 OKRES)
  list(GET p 7 KONTROLKA)
  list(GET p 8 okresListy)
  list(GET p 9 po)
  set(gdzie "PON_GIDTyp = ${gidTyp} AND PON_Wersja = ${ponWersja} AND PON_Rok = ${ROK} AND PON_Miesiac = ${OKRES}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7d_stempel_obliczenia.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 850000000, PON_DataObliczenia = 0 WHERE ${gdzie}"
    AFTER sql "SELECT 'obliczona ' || (PON_DataObliczenia <> 0) FROM HYK.PodNag WHERE ${gdzie}"
    EXPECT "${TYP} | ${okresListy} | 07.12.2016 | Bufor | ${wersja}"
           "> press ?PrzeliczButton"
           "> press ?Cli_Zapisz"
           "${TYP} | ${okresListy} | ${po} | Bufor | ${wersja}"
           "obliczona 1"
    UNEXPECTED "[8090]" "[1012]" "[E]")
endforeach()
