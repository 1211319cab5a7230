# The receipt download and its approval in every form the dispatcher opens, one declaration of each
# type code and version the demo holds (status_formy.sh): what the window shows after "Pobieranie UPO"
# is what the database holds after the close or the save, for every form without a line of its
# own here. The lines below name how the records of the summaries approve: VAT-UE (3), VAT-UE (2)
# and the VAT-27 forms in the form (a close asks first and stores nothing when answered "Nie";
# "Zapisz" stores status 2 with the operator as approver), the newer VAT-UE and every VAT-UEK
# and VAT-27K at once, VAT-UE (1) and VAT-UEK (1) never (their download stores the receipt only);
# the VAT-7 family approves at once where its record hands over a receipt group.
hyk_script_test(hyk_script_upo_formy
  GATEWAY
  RUNNER status_formy.sh
  ARGS "${hyk_bramka_adres}" "press ?PobierzUPO" @EXPECT@ @UNEXPECTED@
  EXPECT "wynik 2768/10 Deklaracja VAT-7 (9) [VAT_7_9]: bez zatwierdzenia (zamknięcie 1 0, zapis 1 0)"
         "wynik 2768/21 Deklaracja VAT-7 (20) [VAT_7_20]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7686/1 Informacja VAT-UE (1) [VAT_UE]: bez zatwierdzenia (zamknięcie 1 0, zapis 1 0)"
         "wynik 7686/2 Informacja VAT-UE (2) [VAT_UE_2]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7686/4 Informacja VAT-UE (3) [VAT_UE_3]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7686/5 Informacja VAT-UE (3) [VAT_UE_3b]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7686/6 Informacja VAT-UE (4) [VAT_UE_4]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7686/7 Informacja VAT-UE (5) [VAT_UE_5]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7689/1 Informacja VAT-UEK (1) [VAT_UEK]: bez zatwierdzenia (zamknięcie 1 0, zapis 1 0)"
         "wynik 7689/2 Informacja VAT-UEK (2) [VAT_UEK_2]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7689/4 Informacja VAT-UEK (3) [VAT_UEK_3]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7689/5 Informacja VAT-UEK (3) [VAT_UEK_3b]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7689/6 Informacja VAT-UEK (4) [VAT_UEK_4]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7696/14 Deklaracja VAT-7K (14) [VAT_7K_14]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7697/1 Informacja VAT-27K (1) [VAT_27_1]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7697/3 Informacja VAT-27 (2) [VAT_27_2]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7698/1 Informacja VAT-27K za kwartał: [VAT_27K_1]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7712/8 Deklaracja VAT-7D (8) [VAT_7D_8]: od razu (zamknięcie 2 1, zapis 2 1)"
  UNEXPECTED "BŁĄD"
  TIMEOUT 1200)
