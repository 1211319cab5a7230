# The sample's VAT-7 (20) of November 2026 filed with its VAT-ZD notification, whose correction
# document is in November's register; then a correction of November made in the list, computed (its
# boxes 17 and 18 carry the relief, -1000.00 and -80.00) and accepted while it reports no
# notification (box 70 "2. nie"): the acceptance asks whether to accept a correction whose file would
# replace the filing without the notification, naming the step that reports it. "Nie" keeps the
# correction in "Bufor", "Tak" accepts it; a correction that took that step is accepted without the
# question. "NAME|STATUS AFTER|BOX 70".
set(hyk_korekta_zawiadomienia_pytanie "? [30468] Deklaracja jest korektą deklaracji numer 1, złożonej z zawiadomieniem VAT-ZD numer 1, a nie zgłasza zawiadomienia (poz. 70 \"2. nie\"): rejestr VAT za okres 2026.11 ma 1 dokument(y) korekt tego zawiadomienia, ich ulga jest w polach korekty, a plik korekty, który zastąpi tamtą deklarację, wyjdzie bez zawiadomienia. Zawiadomienie zgłasza się w korekcie: poz. 70 \"1. tak\" na stronie 3 i \"Generuj pozycje\" na zakładce VAT-ZD. Czy mimo to zaakceptować deklarację?")
foreach(przypadek "nie|0|0" "tak|1|0" "zgloszone|1|1")
  hyk_case("${przypadek}" nazwa status pole70)
  set(pytanie "${hyk_korekta_zawiadomienia_pytanie}")
  set(bez_pytania)
  if(nazwa STREQUAL "zgloszone")
    set(pytanie)
    set(bez_pytania "[30468]")
  endif()
  hyk_script_test(hyk_script_korekta_zawiadomienia_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT korekta_zawiadomienia_${nazwa}.txt
    # The sample's JPK of November back in "Bufor": its declaration part has none of the relief, and
    # the return accepted beside an accepted JPK that differs asks first.
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9030"
           && VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
           && --script ${CMAKE_CURRENT_LIST_DIR}/zawiadomienie_korekty_w_rejestrze.txt VAT_7 --podnag 9009 --request 2
    EXPECT "?VAT7:Liczba_63 spin = -1000.00" "> select ?sStatus Zaakceptowana" ${pytanie}
           "filing 1, correction ${status}, box 70 ${pole70}"
    AFTER sql "SELECT 'filing ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9009) || ', correction ' || PON_Status || ', box 70 ' || (SELECT CAST(POE_Opis AS INTEGER) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 195) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_GIDNumer <> 9009"
    UNEXPECTED "[E]" "hyk:" ${bez_pytania})
endforeach()
