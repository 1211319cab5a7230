# VAT-7 (19): the general tab under its caption " &Ogólne" (before, "&Ogólne"); the ORD-ZU tab of a
# correction, whose justification typed there is stored with the ORD-ZU annex. The tab's heading
# and numbered row are prompts the terminal does not print: Vat7_19Test.CaptionsTheTerminalDoesNotShow.
hyk_script_test(hyk_script_vat7_19_zalaczniki_podpisy
  EXPORT VAT_7_19
  SCRIPT vat7_19_zalaczniki_podpisy.txt
  ARGS --request 1 2026 11
  AFTER sql "SELECT 'ORD-ZU ' || Z.PON_TypPodatku || ': ' || Z.PON_TrescUzasadnienia AS wynik FROM HYK.PodNag G JOIN HYK.PodNag Z ON Z.PON_Glowna = G.PON_GIDNumer AND Z.PON_GIDTyp = 2769 WHERE G.PON_GIDTyp = 2768 AND G.PON_Wersja = 20 AND G.PON_Rok = 2026 AND G.PON_Miesiac = 11"
  EXPECT "?CurrentTab sheet tab  &Ogólne"
         "> select ?CurrentTab 7"
         "ORD-ZU 19: Korekta pozycji 10 po fakturze korygujacej"
  UNEXPECTED "[E]" "[8090]")
