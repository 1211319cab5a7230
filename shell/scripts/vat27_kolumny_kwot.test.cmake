# The position lists of a VAT-27 (2) show, in a filing, the single amount column and, in a
# correction, "Różnica", "Było" and "Jest" instead; a purpose switch shows the other set. The
# correction is dropped unsaved: it stays the correction it was. The grouped form shows the
# single amount in a filing too.
hyk_script_test(hyk_script_vat27_kolumny_kwot
  EXPORT VAT7LISTA
  SCRIPT vat27_kolumny_kwot.txt
  AFTER sql "SELECT 'korekta ' || PON_Korekta || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Korekta = 1"
  EXPECT "== Informacja VAT-27 (2) [VAT_27_2] =="
         "Identyfikator podatkowy NIP | Kwota transakcji w zł, gr\n"
         "| Eltech Sp. z o.o. | 7251804372 | 4500.00\n"
         "== Informacja VAT-27 KOR (2) [VAT_27_2] =="
         "Identyfikator podatkowy NIP | Różnica | Było | Jest\n"
         "> press ?PON:Korekta:Radio1"
         "> select ?CurrentTab 3"
         "Identyfikator podatkowy NIP | Kwota transakcji w zł, gr\n"
         "| Eltech Sp. z o.o. | 7251804372 | 4500.00\n"
         "> press ?PON:Korekta:Radio2"
         "> select ?CurrentTab 3"
         "Identyfikator podatkowy NIP | Różnica | Było | Jest\n"
         "| 7251804372 |  | 4500.00 | 4500.00\n"
         "== Informacja VAT-27 Grp (2) [VAT_27_2Grp] =="
         "> select ?CurrentTab 3"
         "Identyfikator podatkowy NIP | Kwota transakcji w zł, gr\n"
         "korekta 1 status 0"
  UNEXPECTED "[8090]"
             "[E]")
