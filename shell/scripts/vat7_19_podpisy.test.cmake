# VAT-7 (19): captions of the header, the taxpayer kind, section F and the VAT-ZD tab; the radios of the purpose
# and of the VAT-ZD notice stored as their values; the first save of a correction adds its ORD-ZU
# numbered after the highest ORD-ZU of the period (other periods and other kinds do not count).
hyk_script_test(hyk_script_vat7_19_podpisy
  EXPORT VAT_7_19
  SCRIPT vat7_19_podpisy.txt
  ARGS --request 1 2026 11
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Numer) VALUES (2769, 1, 77001, 19, 2026, 11, 4), (2769, 1, 77002, 19, 2026, 10, 9), (7714, 1, 77003, 23, 2026, 11, 7)"
  AFTER sql "SELECT 'ORD-ZU ' || Z.PON_TypPodatku || ' nr ' || Z.PON_Numer || ', 6 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = G.PON_GIDTyp AND POE_GIDNumer = G.PON_GIDNumer AND POE_GIDLp = 6) || ', 137 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = G.PON_GIDTyp AND POE_GIDNumer = G.PON_GIDNumer AND POE_GIDLp = 137) || ', 195 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = G.PON_GIDTyp AND POE_GIDNumer = G.PON_GIDNumer AND POE_GIDLp = 195) AS wynik FROM HYK.PodNag G JOIN HYK.PodNag Z ON Z.PON_Glowna = G.PON_GIDNumer AND Z.PON_GIDTyp = 2769 WHERE G.PON_GIDTyp = 2768 AND G.PON_Wersja = 20 AND G.PON_Rok = 2026 AND G.PON_Miesiac = 11"
  EXPECT "== Deklaracja VAT-7 (19) [VAT_7_19] =="
         "?USButton button \"Urząd Skarbowy\""
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "?sStatusUPO entry = Nie wysłano (read-only)  \"Status e-deklaracji:\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik niebędący osobą fizyczną\""
         "?Option1:Radio2 = 2 \"2. Osoba fizyczna\""
         "> select ?CurrentTab 3"
         "?f567 check \"63. art. 119 ustawy\""
         "?f562 check \"64. art. 120 ust. 4 lub 5\""
         "?f563 check \"65. art. 122 ustawy\""
         "?f564 check \"66. art. 136 ustawy\""
         "?VAT7:Liczba_152 check \"67. Podatnik korzysta z obniżenia zobow. podatk. na podst. art. 108d ustawy\""
         "?VAT7:Liczba_153 check \"68. Podatnik wnioskuje o zwrot podatku na rachunek VAT (wykazany w poz. 58)\""
         "> select ?CurrentTab 10"
         "?btnWZDKorNaDzien button \"Na dzień:\" (disabled)"
         "?bWZDSuma check \"Włącz/Wyłącz sumowanie\""
         "?btnWZDNaDzien button \"Na dzień:\""
         "> press ?Cli_Zapisz"
         "ORD-ZU 19 nr 5, 6 1, 137 1, 195 1"
  UNEXPECTED "[E]" "[8090]")
