# The surplus of December 2026 carried into January's JPK_V7M (jpk_nadwyzka.sh says the steps):
# P_39 is proposed from December's JPK P_62, or from the VAT-7 (20)'s box 62 where December was filed
# on the return alone, or from the JPK_V7K's P_62 after a switch from quarterly filing; the file's
# P_39 and its totals agree with the January VAT-7 (20)'s box 42, so its acceptance asks nothing;
# a P_39 the user types stays.
hyk_script_test(hyk_jpk_nadwyzka
  RUNNER jpk_nadwyzka.sh
  NEWDB none
  ARGS ${CMAKE_SOURCE_DIR}/shell/scripts/jpk_nadwyzka.dane @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  DAY 2027-02-10
  EXPECT "== plik"
         "plik: VAT-7 (20) 01/2027 poz. 42 = 115"
         "plik: status 1" "plik: zapisane 539=115 548=115 551=0 553=115 562=115" "plik: result: 0"
         "plik: plik P_39=115 P_48=115 P_51=0 P_53=115 P_62=115"
         "== deklaracja" "deklaracja: zapisane 539=115 548=115" "deklaracja: plik P_39=115 P_48=115"
         "== wpisana" "wpisana: zapisane 539=100 548=100 551=0 553=100 562=100" "wpisana: plik P_39=100"
         "== kwartalnie" "kwartalnie: status 1" "kwartalnie: zapisane 539=115 548=115" "kwartalnie: plik P_39=115"
  UNEXPECTED "[30468]" "[E]" "FAIL")
