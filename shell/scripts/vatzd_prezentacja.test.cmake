# The presentation choice of a VAT-ZD notification's positions: enabled only while "Prezentuj
# pozycje VAT-ZD" is ticked on a correcting notification (PON_Korekta not 0).
hyk_script_test(hyk_vatzd_prezentacja_korekta
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_prezentacja.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Korekta = 1 WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "> select ?CurrentTab 2"
         "?bVZDPrezentujPozycjeVZDOp option = 0 (disabled)"
         "> set ?bVZDPrezentujPozycjeZD on"
         "?bVZDPrezentujPozycjeVZDOp option = 0\n"
         "\"Różnicowo\"\n"
         "> set ?bVZDPrezentujPozycjeZD off"
         "?bVZDPrezentujPozycjeVZDOp option = 0 (disabled)"
  UNEXPECTED "[8090]")
hyk_script_test(hyk_vatzd_prezentacja_bez_korekty
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_prezentacja.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Korekta = 0 WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "> set ?bVZDPrezentujPozycjeZD on"
         "?bVZDPrezentujPozycjeVZDOp option = 0 (disabled)"
         "> set ?bVZDPrezentujPozycjeZD off"
  UNEXPECTED "[8090]")
