# The bad-debt relief reaches a return only with its notification: the sample's VAT-ZD notification
# of November 2026 (numer 1) is not linked to the return and accepted, and its "Korekta VAT" made
# its creditor's correction document in the register of the return's period. Accepting the return
# that takes its relief while its file does not report the notification asks first (30468, default
# no): "Nie" keeps it in "Bufor". Cases: the VAT-7 (20) of November 2026 (9009), and a new VAT-7K
# (14) of the fourth quarter of 2026 with the notification made for that quarter and its document
# dated in December. A notification linked to the return is accepted without the question
# (zawiadomienie_korekty.test.cmake, case listopad). Each runs on the days of the README's scripts
# and on a day in the middle of a year (_lipiec).
# Each case: name|procedure and its arguments|notification's period (year month quarter flag)|document's day|script|period asked|read-back
set(hyk_ulga_odczyt_7 "SELECT 'deklaracja ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9009")
set(hyk_ulga_odczyt_7k "SELECT 'deklaracja ' || PON_Status FROM HYK.PodNag WHERE PON_TypPodatku = 15 AND PON_Rok = 2026 AND PON_Miesiac = 4")
foreach(przypadek IN ITEMS "vat7_20|VAT_7 --podnag 9009 --request 2|2026 11 0|82517|nie|2026.11|7"
                           "vat7k_14|VAT7LISTA|2026 4 1|82532|7k|2026.IV|7k")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wywolanie)
  list(GET p 2 okres)
  list(GET p 3 dzien)
  list(GET p 4 skrypt)
  list(GET p 5 okres_deklaracji)
  list(GET p 6 odczyt)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie procedura)
  string(REPLACE " " ";" okres "${okres}")
  list(GET okres 0 rok)
  list(GET okres 1 miesiac)
  list(GET okres 2 kwartal)
  foreach(dni IN ITEMS "|DAYS" "_lipiec|DAY;2027-07-15")
    string(REPLACE "|" ";" d "${dni}")
    list(POP_FRONT d sufiks)
    hyk_script_test(hyk_script_ulga_bez_zawiadomienia_${nazwa}${sufiks}
      EXPORT ${procedura}
      ARGS ${wywolanie}
      SCRIPT ulga_bez_zawiadomienia_${skrypt}.txt
      ${d}
      BEFORE sql "UPDATE HYK.PodNag SET PON_Glowna = 0, PON_Status = 1, PON_Rok = ${rok}, PON_Miesiac = ${miesiac}, PON_Kwartal = ${kwartal} WHERE PON_GIDNumer = 9019"
          && VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 ${dzien} SPRZ 0 0
      EXPECT "> select ?sStatus Zaakceptowana"
             "? [30468] Rejestr VAT za okres ${okres_deklaracji} ma 1 dokument(y) korekt wierzyciela zawiadomienia VAT-ZD numer 1: ich ulga wchodzi do pól deklaracji, a plik deklaracji tego zawiadomienia nie zgłasza"
             "deklaracja 0"
      AFTER sql "${hyk_ulga_odczyt_${odczyt}}"
      UNEXPECTED "[8090]" "[E]" "the script stops")
  endforeach()
endforeach()
