# The headers killed VAT-27 (1), (2) and VAT-27K (1) windows left go when the list opens.
hyk_script_test(hyk_script_pozostawione_vat27
  EXPORT VAT7LISTA
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Numer, PON_OpeWprTyp, PON_OpeWprFirma, PON_OpeWprNumer, PON_TStamp) VALUES (7697, 1, 99101, 24, 1, 2026, 4, 4, 1, 128, 1, 1, 1167281222), (7697, 1, 99102, 26, 3, 2026, 11, 4, 1, 128, 1, 1, 1167281222), (7698, 1, 99103, 25, 1, 2026, 4, 4, 1, 128, 1, 1, 1167281222)"
  AFTER sql "SELECT 'pozostawione ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer BETWEEN 99101 AND 99103"
  EXPECT "== Deklaracje [VAT7Lista] =="
         "pozostawione 0")
