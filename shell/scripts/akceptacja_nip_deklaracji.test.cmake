# A return takes the NIP of the company card when it is made and at every "Przelicz" (box 1): made
# from a card with a wrong NIP, its acceptance is refused (2861) naming box 1 and saying what the
# user does, to mend the card and compute the declaration again; once the card is mended, an
# acceptance without "Przelicz" is refused saying that the card has the NIP already and the
# declaration is to be computed again; computed again, it is accepted with the card's NIP. A new
# VAT-7 (20) of December 2026 (the month before today), in three sessions: made, computed and
# refused, saved in "Bufor"; the card mended, reopened and refused again; reopened, computed and
# accepted.
set(hyk_nip_nowa "select ?CurrentTab 1\nselect ?sTypDeklaracji VAT-7\nmenu VAT720\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/akceptacja_nip_nowa.txt "${hyk_nip_nowa}")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/akceptacja_nip_bez_przeliczenia.txt
                 "select ?sStatus Zaakceptowana\npress ?Cli_Zapisz\n")
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/akceptacja_nip_ponownie.txt
                 "press ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\n")
set(hyk_nip_stan "SELECT 'stan', PON_Status, POE_Opis FROM HYK.PodNag JOIN HYK.PodElem ON POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 1 WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 12")
set(hyk_nip_odmowa "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: pole 1. \"NIP\" deklaracji (deklaracja bierze NIP z danych firmy, FRM_Nip, przy przeliczeniu")
hyk_script_test(hyk_script_akceptacja_nip_deklaracji
  EXPORT VAT7LISTA
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/akceptacja_nip_nowa.txt
  BEFORE sql "UPDATE HYK.Firma SET FRM_Nip = '525-234-56-0'"
  AFTER sql "${hyk_nip_stan}"
     && sql "UPDATE HYK.Firma SET FRM_Nip = '525-249-86-34'"
     && --script ${CMAKE_CURRENT_BINARY_DIR}/akceptacja_nip_bez_przeliczenia.txt VAT_7 --podnag @ID@ --request 2
     && sql "${hyk_nip_stan}"
     && --script ${CMAKE_CURRENT_BINARY_DIR}/akceptacja_nip_ponownie.txt VAT_7 --podnag @ID@ --request 2
     && sql "${hyk_nip_stan}"
  ID_SQL "SELECT max(PON_GIDNumer) + 1 FROM HYK.PodNag"
  DAY 2027-01-03
  EXPECT "${hyk_nip_odmowa}" "popraw NIP w danych firmy, potem przelicz deklarację przyciskiem \"Przelicz\"): "
         "wartość \"525234560\""
         "stan\t0\t525-234-56-0"
         "${hyk_nip_odmowa}" "dane firmy mają już NIP 525-249-86-34: przelicz deklarację przyciskiem \"Przelicz\"): "
         "wartość \"525234560\""
         "stan\t0\t525-234-56-0"
         "> press ?PrzeliczButton"
         "stan\t1\t525-249-86-34"
  UNEXPECTED "dane firmy: NIP firmy (FRM_Nip)")
