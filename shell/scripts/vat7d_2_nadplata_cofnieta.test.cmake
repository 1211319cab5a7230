# The credit of the overpayment withdrawn on the demo's VAT-7D (2) in "Bufor": the declaration comes
# with a NAD-ZP annex (item 11, the credited amount, 500) and its request to credit ("1" in items 136
# and 151). Answered "2. nie", the request becomes "2" and the save deletes the NAD-ZP annex with
# its rows.
set(_glowna "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 2 AND PON_Glowna = 0 AND PON_Status = 0")
hyk_script_test(hyk_script_vat7d_2_nadplata_cofnieta
  EXPORT VAT_7
  SCRIPT vat7d_2_nadplata_cofnieta.txt
  ARGS --podnag @ID@ --request 2
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_Glowna, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT 7713, PON_GIDFirma, 990001, 22, PON_Rok, PON_Miesiac, PON_Kwartal, 2, 1, PON_Status, 0, PON_GIDNumer, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = (${_glowna})"
      && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT 7713, PON_GIDFirma, 990001, 11, 8, 'Kwota nadpłaty', '', 500, 1 FROM HYK.PodNag WHERE PON_GIDNumer = 990001"
      && sql "UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDTyp = 7712 AND POE_GIDNumer = (${_glowna}) AND POE_GIDLp IN (136, 151)"
  ID_SQL "${_glowna}"
  AFTER sql "SELECT 'wniosek ' || (SELECT trim(POE_Opis) FROM HYK.PodElem WHERE POE_GIDTyp = 7712 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 136) || ' NAD-ZP ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7713 AND PON_Glowna = @ID@) || ' wiersze ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7713 AND POE_GIDNumer = 990001)"
  EXPECT "?CurrentTab sheet tab  NAD-ZP "
         "?NadZP:KwotaNadplat spin = 500.00"
         "> select ?VAT7:Liczba_151 2"
         "> press ?Cli_Zapisz"
         "wniosek 2 NAD-ZP 0 wiersze 0"
  UNEXPECTED "[E]" "does not take" "[1213]")
