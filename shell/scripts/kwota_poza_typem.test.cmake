# Amounts an item's type (DECIMAL(15,2): 13 digits before the point) cannot hold are never stored:
# a box refuses such a typed value with 2861 naming it (the script stops at the refused command); a
# save whose computed total does not fit is refused with 2861 naming the item, and nothing of it is
# written. VAT-7 (20) 9009 (stored: box 116 0.00, 70 5805.00, 94 5053.00), and the summary save of VAT-UE
# (5) 9022 (the shared save of the summaries and VAT-27).
set(hyk_kwota_sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9009 AND POE_GIDLp IN (70, 94, 116) ORDER BY POE_GIDLp)")
file(READ ${CMAKE_CURRENT_LIST_DIR}/kwota_poza_typem.txt hyk_kwota_otwarcie)
foreach(przypadek
    "pole|type ?VAT7:Liczba_116 99999999999999|1|! [2861] wartość 99999999999999 (?VAT7:Liczba_116) nie mieści się w typie pozycji: liczba do 13 cyfr przed przecinkiem i 2 po przecinku"
    "pole_ujemne|type ?VAT7:Liczba_116 -10000000000000|1|! [2861] wartość -10000000000000 (?VAT7:Liczba_116) nie mieści się w typie pozycji"
    "suma|type ?VAT7:Liczba_116 9999999999999\npress ?Cli_Zapisz|0|?VAT7:Liczba_94 spin = 10000000005052.00^> press ?Cli_Zapisz^! [2861] Deklaracja VAT-7 o numerze 9009, pozycja 70 (poz. 41 formularza) \"Razem podatek należny\": wartość 10000000005804.00 (POE_KwotaL) nie mieści się w typie pozycji: liczba do 13 cyfr przed przecinkiem i 2 po przecinku. Deklaracja nie zostanie zapisana.")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki rc tekst)
  string(REPLACE "\\n" "\n" kroki "${kroki}")
  string(REPLACE "^" ";" tekst "${tekst}")
  file(WRITE ${CMAKE_BINARY_DIR}/kwota_poza_typem/${nazwa}.txt "${hyk_kwota_otwarcie}${kroki}\n")
  hyk_script_test(hyk_script_kwota_poza_typem_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${CMAKE_BINARY_DIR}/kwota_poza_typem/${nazwa}.txt
    RC ${rc}
    AFTER sql "${hyk_kwota_sql}"
    EXPECT ${tekst} "zapisane 70=5805.00 94=5053.00 116=0.00")
endforeach()
hyk_script_test(hyk_script_kwota_poza_typem_ue
  EXPORT VAT7LISTA
  SCRIPT kwota_poza_typem_ue.txt
  BEFORE sql "UPDATE HYK.TraVat SET TRV_NettoR = 99999999999999, TRV_NettoP = 99999999999999 WHERE TRV_DeklRok = 2026 AND TRV_DeklMiesiac = 10"
  AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9022 AND POE_KwotaL <> 0 ORDER BY POE_GIDLp)"
  EXPECT "! [2861] Deklaracja VAT-UE o numerze 9022, pozycja 1001 \"DE\": wartość 199999999999998.00 (POE_KwotaL) nie mieści się w typie pozycji"
         "Deklaracja nie zostanie zapisana."
         "zapisane 1001=11200.00 6001=9850.00 11001=6400.00")
