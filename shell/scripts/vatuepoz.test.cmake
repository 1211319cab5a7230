# The call-off stock position editor on a stored VAT-UE (5): a new position saved as the section's
# first item.
hyk_script_test(hyk_script_vatuepoz
  EXPORT VATUEEDYCJAPOZ
  SCRIPT vatuepoz.txt
  ARGS --podnag 77002 --request 1
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7686, 1, 77002, 17, 2026, 8, 8, 7, 4, 0)"
  AFTER sql "SELECT 'stored ' || POE_GIDLp || ' ' || POE_TypPodatku || ' ' || POE_KntNumer FROM HYK.PodElem WHERE POE_GIDNumer = 77002"
  EXPECT "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "?KNTG:NIP entry = 814562397"
         "?KNTG:KnaAkronim entry = MUELLER"
         "stored 16001 17 6"
  UNEXPECTED "[8090]"
             "[E]")
