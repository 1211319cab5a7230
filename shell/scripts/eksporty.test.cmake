# Any export by name with typed arguments: the VAT-7 computation prints its queue.
hyk_script_test(hyk_export_obliczvat7
  EXPORT OBLICZVAT7
  ARGS 2026 11
  EXPECT "result: 0"
         "kolejka: 8 rows"
         "POZYCJA"
         "116")
# The VAT-ZD lookup by name: the demo's November notification finds the open VAT-7 it is linked
# to, which a new notification (id 0) may not take, as it has a notification already.
hyk_script_test(hyk_export_vatzd_przylacz
  EXPORT VATZD_PRZYLACZ
  ARGS 9019 2026 11 0
  EXPECT "result: 9009")
# The demo's VAT-27 filing and its correction, "Było" = "Jest" on every row, and the VAT-ZD lookup;
# the database was made by a first demo run, so this second run finds them and adds nothing.
hyk_script_test(hyk_list
  EXPORT --list
  EXPECT "GENERUJPLATNOSCIVAT7(text gidDeklaracji, text gidUrzedu, Decimal& kwota,"
         "OBLICZVAT7(Short rok, Byte miesiac, queue kolejka, Byte cichy = 1, Byte poziomRegul = 20) -> Short")
# Exports that take a text as typed and exports that answer a document.
hyk_script_test(hyk_script_kod_urzedu
  EXPORT SPRAWDZKODUS
  ARGS 0202
  EXPECT "result: 1")
hyk_script_test(hyk_script_kod_urzedu_czesc
  EXPORT SPRAWDZKODUS
  ARGS 02
  EXPECT "result: 0")
hyk_script_test(hyk_script_eksport_brak_deklaracji
  EXPORT EKSPORTXMLVAT7
  ARGS 987654 1
  RC 1
  EXPECT "result:"
         "Nie znaleziono deklaracji o numerze: 987654")
# A document prints whole between "result:" and "end of result", then its log; the buffer size is
# asked only when one is given (too small: "Brak pamieci" and the size it needs).
hyk_script_test(hyk_script_eksport_dokument
  EXPORT EKSPORTXMLVAT7
  ARGS 9009 1
  EXPECT "result:\n<?xml version"
         "</Deklaracja>\nend of result"
         "Plik został prawidłowo wygenerowany"
  UNEXPECTED "RozmiarBufora"
             "Brak pamieci")
hyk_script_test(hyk_script_eksport_maly_bufor
  EXPORT EKSPORTXMLVAT7
  ARGS 9009 1 10
  EXPECT "Brak pamieci"
         "RozmiarBufora = "
  UNEXPECTED "end of result")
# The main declaration definitions of the sample database, one row per version, and their count.
hyk_script_test(hyk_spisdeklaracji
  EXPORT SPISDEKLARACJI
  EXPECT "result: 6"
         "lista: 6 rows"
  UNEXPECTED "DEMO-ZAL")
hyk_script_test(hyk_pierwszydzienkwartalu
  EXPORT PierwszyDzienKwartalu
  NEWDB init
  ARGS 2016 4
  EXPECT "result: 78805")
