# "Zatwierdzona" chosen in the status list of an accepted declaration, in every form the
# dispatcher opens (one declaration of each type code and version the demo holds, status_formy.sh):
# what the window shows is what the database holds after the close or the save. The lines below
# name where the records store the status: the VAT-7 family and VAT-27 at once (a close asks
# nothing), every VAT-UE and VAT-UEK and VAT-27K by the save (a close asks first and stores
# nothing when answered "Nie"; "Zapisz" stores status 2 with the operator as approver).
hyk_script_test(hyk_script_status_formy
  GATEWAY
  RUNNER status_formy.sh
  ARGS "${hyk_bramka_adres}" "select ?sStatus Zatwierdzona" @EXPECT@ @UNEXPECTED@
  EXPECT "wynik 2768/10 Deklaracja VAT-7 (9) [VAT_7_9]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 2768/21 Deklaracja VAT-7 (20) [VAT_7_20]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7686/1 Informacja VAT-UE (1) [VAT_UE]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7686/4 Informacja VAT-UE (3) [VAT_UE_3]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7686/7 Informacja VAT-UE (5) [VAT_UE_5]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7689/1 Informacja VAT-UEK (1) [VAT_UEK]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7689/6 Informacja VAT-UEK (4) [VAT_UEK_4]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7696/14 Deklaracja VAT-7K (14) [VAT_7K_14]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7697/1 Informacja VAT-27K (1) [VAT_27_1]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7697/3 Informacja VAT-27 (2) [VAT_27_2]: od razu (zamknięcie 2 1, zapis 2 1)"
         "wynik 7698/1 Informacja VAT-27K za kwartał: [VAT_27K_1]: w formularzu (zamknięcie 1 0, zapis 2 1)"
         "wynik 7712/8 Deklaracja VAT-7D (8) [VAT_7D_8]: od razu (zamknięcie 2 1, zapis 2 1)"
  UNEXPECTED "BŁĄD"
  TIMEOUT 1200)
