# The calculation date the declaration list shows ("Data obliczenia", the header's PON_TStamp) after
# a stored VAT-7D in "Bufor" is computed and saved: VAT-7D (8), (7) and (2) stamp it at the
# computation, so the list shows the day of the computation; VAT-7D (6) and (1) stamp only their
# PON_DataObliczenia and the list keeps the date the declaration had. Before the run the
# declaration's stamp is set to 7 December 2016 (850000000 seconds from 1990).
# Each case: version|year|quarter|quarter as the list writes it|date the list shows after.
foreach(przypadek IN ITEMS "8|2016|4|IV|@TODAY@"
                           "7|2016|2|II|@TODAY@"
                           "6|2015|4|IV|07.12.2016"
                           "2|2010|4|IV|@TODAY@"
                           "1|2009|4|IV|07.12.2016")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 wersja)
  list(GET p 1 ROK)
  list(GET p 2 KWARTAL)
  list(GET p 3 rzymski)
  list(GET p 4 po)
  set(gdzie "PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${ROK} AND PON_Miesiac = ${KWARTAL}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7d_stempel_obliczenia_${wersja}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7d_stempel_obliczenia.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_vat7d_stempel_obliczenia_${wersja}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 850000000, PON_DataObliczenia = 0 WHERE ${gdzie}"
    AFTER sql "SELECT 'obliczona ' || (PON_DataObliczenia <> 0) FROM HYK.PodNag WHERE ${gdzie}"
    EXPECT "VAT-7D | ${ROK} ${rzymski} | 07.12.2016 | Bufor | ${wersja}"
           "> press ?PrzeliczButton"
           "> press ?Cli_Zapisz"
           "VAT-7D | ${ROK} ${rzymski} | ${po} | Bufor | ${wersja}"
           "obliczona 1"
    UNEXPECTED "[8090]" "[1012]" "[E]")
endforeach()
