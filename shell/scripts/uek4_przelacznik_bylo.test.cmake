# A VAT-UEK (4) stored without item 172 (the no-rounding switch of the corrected declaration) is
# read with the configuration's switch (here on: amounts kept with cents), so its next save stores
# 172 as 1; the demo's correction of 09/2017 in "Bufor", item 172 removed first.
hyk_script_test(hyk_script_uek4_przelacznik_bylo
  EXPORT VAT_UEK_4
  SCRIPT uek4_przelacznik_bylo.txt
  ARGS --podnag @ID@ --request 2 18
  BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '1' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'KwotyBezZaokraglen'"
      && sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND POE_GIDLp = 172 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6 AND PON_Status = 0)"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6 AND PON_Status = 0"
  AFTER sql "SELECT 'bylo ' || group_concat(POE_GIDLp || '=' || POE_KwotaL || '/' || POE_Opis, ' ') FROM (SELECT POE_GIDLp, POE_KwotaL, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7689 AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (22, 172) ORDER BY POE_GIDLp)"
  EXPECT "> press ?Cli_Zapisz"
         "bylo 22=0.0/22 555 01 99 172=1.0/")
