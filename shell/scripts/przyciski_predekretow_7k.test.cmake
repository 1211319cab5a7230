# The accounting tab of VAT-7K (8) names its pre-posting buttons "Nowy" and "Karta", and so do the
# older quarterly windows built on it (VAT-7K (7), (6), (5) and the one of version 4 that
# `VAT_7K_3` opens); VAT-7K (9) keeps the monthly window's "Dodaj" and "Edycja". Rows
# "NAME|PON_Wersja|TITLE|INSERT|CHANGE": the demo's declaration of that version, accepted, opened for
# viewing.
foreach(wiersz IN ITEMS "7k8|8|VAT-7K (8) [VAT_7K_8]|Nowy|Karta" "7k7|7|VAT-7K (7) [VAT_7K_7]|Nowy|Karta"
                        "7k6|6|VAT-7K (6) [VAT_7K_6]|Nowy|Karta" "7k5|5|VAT-7K (5) [VAT_7K_5]|Nowy|Karta"
                        "7k3|4|VAT-7K (4) [VAT_7K_3]|Nowy|Karta" "7k9|9|VAT-7K (9) [VAT_7K_9]|Dodaj|Edycja")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 wersja)
  list(GET wiersz 2 tytul)
  list(GET wiersz 3 dodaj)
  list(GET wiersz 4 zmien)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/przyciski_predekretow_${nazwa}.txt)
  hyk_write_script(${skrypt} "press ?KsiegowoscTab\n")
  hyk_script_test(hyk_script_przyciski_predekretow_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 6
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    EXPECT "== Deklaracja ${tytul} =="
           "> press ?KsiegowoscTab"
           "?Insert button \"${dodaj}\""
           "?Change button \"${zmien}\""
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
