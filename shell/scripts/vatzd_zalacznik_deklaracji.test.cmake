# The VAT-ZD annex a return of the VAT-7 family makes itself, at acceptance. An accepted return
# leaves no annex without positions: a new VAT-7 (20) of December 2026 and a new VAT-7K (14) of the
# fourth quarter, accepted with no VAT-ZD position, keep no VAT-ZD row (and no accepted or approved
# return of the sample keeps an empty one), and the older list's VAT-ZD sub-list of 2026 shows no
# annex. An annex with creditor positions files the notification (box 70 "1. tak"): while the
# return's register holds no correction document of their invoices their relief is not in its
# boxes, so the acceptance asks first (30468, default no): the new VAT-7K (14) with its positions
# generated stays in "Bufor" on "Nie" and is accepted on "Tak", its annex stored with its positions
# and accepted with it; after the steps the question names (the VAT-ZD status accepted and saved,
# the documents generated, the boxes recomputed) it is accepted without the question. A correction
# of November 2026 that reports again the invoice of the notification its filing was made with,
# whose correction document is in November's register, is accepted without the question.
# Each case: name|script|the return read back (a condition on D)|what is read back|question
set(hyk_zd_deklaracji_7k "D.PON_GIDTyp = 7696 AND D.PON_Wersja = 14 AND D.PON_Rok = 2026 AND D.PON_Miesiac = 4")
set(hyk_zd_deklaracji_pytanie "? [30468] Załącznik VAT-ZD deklaracji ma 3 z 3 pozycji wierzyciela bez dokumentów korekt w rejestrze VAT za okres 2026.IV: ich ulgi nie ma w polach deklaracji, choć plik zgłasza zawiadomienie. Najpierw ustaw status VAT-ZD \"Zaakceptowana\" na zakładce VAT-ZD i zapisz deklarację: dopiero wtedy przycisk \"Generuj korektę VAT\" (przy typie korekty \"Pojedynczo\") tworzy dokumenty z datą korekty w tym okresie, po nich trzeba przeliczyć deklarację. Czy mimo to zaakceptować deklarację?")
foreach(przypadek IN ITEMS
    "vat7_20_bez_pozycji|vatzd_bez_pozycji_7_20.txt|D.PON_GIDTyp = 2768 AND D.PON_Rok = 2026 AND D.PON_Miesiac = 12|status 1, VAT-ZD 0, pozycje 0, dokumenty 0|"
    "vat7k_14_bez_pozycji|vat7k_14.txt|${hyk_zd_deklaracji_7k}|status 1, VAT-ZD 0, pozycje 0, dokumenty 0|"
    "vat7k_14_pozycje_nie|vatzd_pozycje_7k_nie.txt|${hyk_zd_deklaracji_7k}|status 0, VAT-ZD 1 w statusie 0, pozycje 3, dokumenty 0|pytanie"
    "vat7k_14_pozycje_tak|vatzd_pozycje_7k_tak.txt|${hyk_zd_deklaracji_7k}|status 1, VAT-ZD 1 w statusie 1, pozycje 3, dokumenty 0|pytanie"
    "vat7k_14_po_korekcie|vatzd_pozycje_7k_po_korekcie.txt|${hyk_zd_deklaracji_7k}|status 1, VAT-ZD 1 w statusie 1, pozycje 3, dokumenty 3|"
    "korekta_z_zawiadomieniem|korekta_zawiadomienia_zgloszone.txt|D.PON_GIDTyp = 2768 AND D.PON_Rok = 2026 AND D.PON_Miesiac = 11 AND D.PON_GIDNumer <> 9009|status 1, VAT-ZD 1 w statusie 1, pozycje 1, dokumenty 0|")
  hyk_case("${przypadek}" nazwa skrypt deklaracja odczyt pytanie)
  set(przed)
  if(nazwa STREQUAL "korekta_z_zawiadomieniem")
    # The filing 9009 with its notification's correction document in November, recomputed and accepted
    # (the sample's JPK of November back in "Bufor": its declaration part has none of the relief).
    set(przed BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9030"
              && VAT7_ZD_GENERUJDOKHANDLOWE 9019 0 82517 SPRZ 0 0
              && --script ${CMAKE_CURRENT_LIST_DIR}/zawiadomienie_korekty_w_rejestrze.txt VAT_7 --podnag 9009 --request 2)
  endif()
  set(oczekiwane "> select ?sStatus Zaakceptowana")
  set(nieoczekiwane "[E]" "hyk:" "the script stops" "VAT-ZD |  | 2026.12 | 1 |" "VAT-ZD |  | 2026.04 | 1 |")
  if(pytanie)
    list(APPEND oczekiwane "${hyk_zd_deklaracji_pytanie}")
  else()
    list(APPEND nieoczekiwane "[30468]")
  endif()
  hyk_script_test(hyk_script_vatzd_zalacznik_deklaracji_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    ${przed}
    EXPECT ${oczekiwane} "${odczyt}, puste przy złożonych 0" "?BrowseQueue list"
    AFTER sql "SELECT 'status ' || D.PON_Status || ', VAT-ZD ' || (SELECT COUNT(*) || ifnull(' w statusie ' || group_concat(Z.PON_Status), '') FROM HYK.PodNag Z WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Glowna = D.PON_GIDNumer) || ', pozycje ' || (SELECT COUNT(*) FROM HYK.PodElemDok JOIN HYK.PodNag Z ON Z.PON_GIDNumer = PED_PONNumer AND Z.PON_GIDTyp = 7714 WHERE Z.PON_Glowna = D.PON_GIDNumer AND Z.PON_Wersja <> 2) || ', dokumenty ' || (SELECT COUNT(*) FROM HYK.TraNag JOIN HYK.PodNag Z ON Z.PON_GIDNumer = TRN_VATZDPeDNumer AND Z.PON_GIDTyp = 7714 WHERE Z.PON_Glowna = D.PON_GIDNumer AND Z.PON_Wersja <> 2) || ', puste przy złożonych ' || (SELECT COUNT(*) FROM HYK.PodNag Z JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna AND G.PON_Status IN (1, 2) WHERE Z.PON_GIDTyp = 7714 AND Z.PON_Wersja <> 2 AND NOT EXISTS (SELECT 1 FROM HYK.PodElemDok WHERE PED_PONNumer = Z.PON_GIDNumer)) FROM HYK.PodNag D WHERE ${deklaracja}"
       && --script ${CMAKE_CURRENT_LIST_DIR}/vatzd_bez_pozycji_lista.txt VAT7LISTA_NOWA_VAT7KOR
    UNEXPECTED ${nieoczekiwane})
endforeach()
