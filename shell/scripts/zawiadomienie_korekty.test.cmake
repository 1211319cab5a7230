# The sample's VAT-7 (20) of November 2026 with its linked VAT-ZD notification, whose creditor
# position has no correction document: its acceptance asks whether to accept a declaration whose
# file reports the notification while its boxes hold none of the relief, naming what to do first (accept the notification) and the step that makes
# the documents and where the user finds it. "Nie" keeps the declaration and the notification in "Bufor" with no payment line,
# "Tak" accepts both; documents dated in December are no documents of November's register (the
# question stays); made in November and recomputed, the declaration is accepted without it.
# Each case: name|script|day of the correction documents made before (none: no documents)|status after.
set(hyk_zawiadomienie_pytanie "? [30468] Zawiadomienie VAT-ZD numer 1 ma 1 z 1 pozycji bez dokumentów korekt w rejestrze VAT za okres 2026.11: ich ulgi nie ma w polach deklaracji, choć plik zgłasza zawiadomienie. Najpierw zaakceptuj zawiadomienie (status \"Zaakceptowana\" na jego formularzu: zakładka VAT-7 starszej listy deklaracji, lista zawiadomień VAT-ZD): dopiero wtedy jego przycisk \"Korekta VAT\" tworzy dokumenty z datą korekty w tym okresie, po nich trzeba przeliczyć deklarację. Czy mimo to zaakceptować deklarację?")
foreach(przypadek IN ITEMS "nie|nie||0" "tak|tak||1" "grudzien|nie|82532|0" "listopad|w_rejestrze|82517|1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 skrypt)
  list(GET p 2 dzien)
  list(GET p 3 status)
  set(przed)
  set(pytanie "${hyk_zawiadomienie_pytanie}")
  set(bez_pytania)
  if(NOT dzien STREQUAL "")
    set(przed BEFORE VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 ${dzien} SPRZ 0 0)
  endif()
  if(skrypt STREQUAL "w_rejestrze")
    # The sample's JPK of November back in "Bufor": its declaration part has none of the relief.
    list(APPEND przed && sql "UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9030")
    set(pytanie)
    set(bez_pytania "[30468]")
  endif()
  if(status STREQUAL "0")
    set(platnosci 0)
  else()
    set(platnosci 1)
  endif()
  hyk_script_test(hyk_script_zawiadomienie_korekty_${nazwa}
    EXPORT VAT_7
    ARGS --podnag 9009 --request 2
    SCRIPT zawiadomienie_korekty_${skrypt}.txt
    ${przed}
    EXPECT "> select ?sStatus Zaakceptowana" ${pytanie}
           "declaration ${status}, notification ${status}, payment lines ${platnosci}"
    AFTER sql "SELECT 'declaration ' || G.PON_Status || ', notification ' || Z.PON_Status || ', payment lines ' || (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = G.PON_GIDTyp AND TRP_GIDNumer = G.PON_GIDNumer) FROM HYK.PodNag G JOIN HYK.PodNag Z ON Z.PON_Glowna = G.PON_GIDNumer AND Z.PON_GIDTyp = 7714 WHERE G.PON_GIDNumer = 9009"
    UNEXPECTED "[8090]" "[E]" ${bez_pytania})
endforeach()
# The same notification already accepted on its own form, and without a number of its own (as "Nowy
# VAT-ZD" makes one): the question names it by its period, and says that what is still to be done
# is its "Korekta VAT", not its acceptance.
hyk_script_test(hyk_script_zawiadomienie_korekty_zaakceptowane
  EXPORT VAT_7
  ARGS --podnag 9009 --request 2
  SCRIPT zawiadomienie_korekty_nie.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Numer = 0 WHERE PON_GIDNumer = 9019"
  EXPECT "> select ?sStatus Zaakceptowana"
         "? [30468] Zawiadomienie VAT-ZD za okres 2026.11 ma 1 z 1 pozycji bez dokumentów korekt w rejestrze VAT za okres 2026.11: ich ulgi nie ma w polach deklaracji, choć plik zgłasza zawiadomienie. Zawiadomienie jest już zaakceptowane: jego przycisk \"Korekta VAT\""
  UNEXPECTED "Najpierw zaakceptuj" "numer 0" "[8090]" "[E]")
