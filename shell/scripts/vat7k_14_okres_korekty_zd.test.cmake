# A new VAT-7K (14) of the second quarter of 2025 moved to another quarter, with box 69 "1. tak",
# saved: both sides of its VAT-ZD attachment, without generated corrections, take the last day of
# the new quarter as their correction date (items 12 and 16 of the attachment). Each case:
# name|the quarter typed|the dates stored.
foreach(przypadek IN ITEMS "iv|4|kwartal 4: wierzyciel 2025-12-31, dluznik 2025-12-31"
                           "i|1|kwartal 1: wierzyciel 2025-03-31, dluznik 2025-03-31")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 kwartal)
  list(GET p 2 zapisane)
  set(skrypt ${CMAKE_BINARY_DIR}/vat7k_14_okres_korekty_zd/${nazwa}.txt)
  file(WRITE ${skrypt} "type ?PON:Miesiac ${kwartal}\nselect ?CurrentTab 4\nselect ?VAT7:Liczba_195 1\npress ?Cli_Zapisz\n")
  set(data "date(E.POE_KwotaL - 36163 + 2415021)")
  hyk_script_test(hyk_script_vat7k_14_okres_korekty_zd_${nazwa}
    EXPORT VAT_7K_14
    ARGS --request 1 2025 2
    SCRIPT ${skrypt}
    AFTER sql "SELECT 'kwartal ' || P.PON_Miesiac || ': wierzyciel ' || (SELECT ${data} FROM HYK.PodElem E WHERE E.POE_GIDNumer = Z.PON_GIDNumer AND E.POE_GIDLp = 12) || ', dluznik ' || (SELECT ${data} FROM HYK.PodElem E WHERE E.POE_GIDNumer = Z.PON_GIDNumer AND E.POE_GIDLp = 16) FROM HYK.PodNag P JOIN HYK.PodNag Z ON Z.PON_Glowna = P.PON_GIDNumer AND Z.PON_GIDTyp = 7714 WHERE P.PON_GIDTyp = 7696 AND P.PON_Rok = 2025 AND P.PON_Status = 0 ORDER BY P.PON_GIDNumer DESC LIMIT 1"
    EXPECT "> type ?PON:Miesiac ${kwartal}"
           "> press ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
