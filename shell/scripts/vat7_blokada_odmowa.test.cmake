# A box typed on the sample's VAT-7K (12) in "Bufor" and the saving then locked: the lock is
# refused with warning 102, whose text names both what it refuses (a cancel, a lock), and the box is
# still saved.
hyk_script_test(hyk_script_vat7_blokada_odmowa
  EXPORT VAT_7K_12
  SCRIPT vat7_blokada_odmowa.txt
  ARGS --podnag 9060 --request 2
  AFTER sql "SELECT 'pole 22 ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 59"
  EXPECT "> type ?VAT7:Liczba_59 123"
         "> press ?ReadOnlyMode"
         "! [102] Nie można teraz zamknąć okna bez zapisu ani zablokować zapisu: zmiany czekają na zapis. Zapisz je przyciskiem \"Zapisz\"."
         "> press ?Cli_Zapisz"
         "pole 22 123.00"
  UNEXPECTED "[E]")
