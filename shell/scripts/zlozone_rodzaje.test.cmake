# The filed-period warning names the filed declarations a document enters, by its transaction kind:
# the return and the JPK for every document, the EU summaries for their kinds, the VAT-27 for the
# domestic reverse charge; of each kind and period the last filed one only.
# On the sample (July: the VAT-7 nr 1 accepted, nr 2 in "Bufor", the VAT-UE accepted; September:
# the VAT-27 accepted): a domestic purchase of July names the VAT-7 alone, an intra-EU supply of
# July the VAT-7 and the VAT-UE, a reverse-charge sale of September the VAT-27 and a domestic sale
# of September nothing. The sample's sent VAT-7 (20) 9020 of May (its reference and receipt
# stored) goes back to "Bufor" only after a question ("Nie" keeps it accepted); back in "Bufor"
# it still counts as filed: a purchase of May names it.
set(hyk_zr_status "SELECT 'status 9020', PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9020")
set(hyk_zr_uwaga "[W] Dokumenty zapisane w okresie, za który deklaracje są już złożone (1): ")
set(hyk_zr_pytanie "? [30468] Deklaracja została złożona w urzędzie (ma zapisany numer referencyjny wysyłki i UPO): status „Bufor” nie wycofuje jej z urzędu")
hyk_script_test(hyk_zlozone_wg_rodzaju
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/zlozone_zakup_lipiec.dane"
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/zlozone_wdt_lipiec.dane"
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/zlozone_wrzesien.dane"
       "okno|VAT_7 --podnag 9020 --request 2|select ?sStatus Bufor\\nanswer Nie\\nclose"
       "sql|${hyk_zr_status}"
       "okno|VAT_7 --podnag 9020 --request 2|select ?sStatus Bufor\\nanswer Tak\\npress ?Cli_Zapisz"
       "sql|${hyk_zr_status}"
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/zlozone_zakup_maj.dane"
  EXPECT "${hyk_zr_uwaga}FZ-5/07/2026 (07.2026). Złożone deklaracje tego okresu wymagają korekty: VAT-7 za 07.2026 (nr 1, zaakceptowana)."
         "${hyk_zr_uwaga}FS-71/07/2026/UE (07.2026). Złożone deklaracje tego okresu wymagają korekty: VAT-7 za 07.2026 (nr 1, zaakceptowana), VAT-UE za 07.2026 (nr 1, zaakceptowana)."
         "${hyk_zr_uwaga}FS-91/09/2026/OO (09.2026). Złożone deklaracje tego okresu wymagają korekty: VAT-27 za 09.2026 (nr 1, zaakceptowana)."
         "${hyk_zr_pytanie}"
         "> answer Nie"
         "status 9020\t1"
         "${hyk_zr_pytanie}"
         "> answer Tak"
         "status 9020\t0"
         "${hyk_zr_uwaga}FZ-1/05/2026 (05.2026). Złożone deklaracje tego okresu wymagają korekty: VAT-7 za 05.2026 (nr 1, w buforze, wysłana do urzędu)."
  UNEXPECTED "[E]" "FS-92/09/2026/KR (" "VAT-7 za 07.2026 (nr 2")
# A company that files quarterly with the fourth quarter's VAT-7K filed three times (nr 1 to 3)
# and November's JPK_V7K twice, December's (the quarter's declaration part) once: a domestic sale
# of November names the last VAT-7K and the last JPK_V7K of each month, not the ones they replaced.
hyk_script_test(hyk_zlozone_ostatnie_kwartalu
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ kwartalnie
       "sql|INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_TypPodatku, PON_DPNID, PON_ParamL1) VALUES (7696, 901, 2026, 4, 1, 1, 15, 0, 0), (7696, 902, 2026, 4, 2, 2, 15, 0, 0), (7696, 903, 2026, 4, 3, 1, 15, 0, 0), (7691, 911, 2026, 11, 1, 1, 606, 607, 0), (7691, 912, 2026, 11, 2, 1, 606, 607, 0), (7691, 913, 2026, 12, 1, 1, 606, 607, 1)"
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/zlozone_kwartal.dane"
  EXPECT "${hyk_zr_uwaga}FS-111/11/2026/KR (11.2026). Złożone deklaracje tego okresu wymagają korekty: JPK_V7K za 11.2026 (nr 2, zaakceptowana), JPK_V7K za 12.2026 (nr 1, zaakceptowana), VAT-7K za 4 kwartał 2026 (nr 3, zaakceptowana)."
  UNEXPECTED "[E]" "(nr 1, zaakceptowana), JPK_V7K za 11" "VAT-7K za 4 kwartał 2026 (nr 1" "VAT-7K za 4 kwartał 2026 (nr 2" "JPK_V7K za 11.2026 (nr 1")
# The same question in every window that takes a declaration back to "Bufor": the summary shell
# (the sample's VAT-UE 9007 with a sending reference stored) and the declaration editor (the
# sample's JPK_V7M 9030, sent as REF-1); "Nie" keeps the status stored.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zlozone_bufor_nie.txt "select ?sStatus Bufor\nanswer Nie\nclose\n")
foreach(przypadek "vatue|VAT_7|9007|INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis) VALUES (7686, 9007, 161, 'RefId', 'REF-7')"
                  "jpk|PONEDYCJA|9030|SELECT 1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 okno)
  list(GET p 2 id)
  list(GET p 3 przed)
  hyk_script_test(hyk_zlozone_bufor_pyta_${nazwa}
    EXPORT ${okno} ARGS --podnag ${id} --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zlozone_bufor_nie.txt
    BEFORE sql "${przed}"
    AFTER sql "SELECT 'status', PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "> select ?sStatus Bufor"
           "? [30468] Deklaracja została złożona w urzędzie (ma zapisany numer referencyjny wysyłki): status „Bufor” nie wycofuje jej z urzędu"
           "> answer Nie"
           "status\t1"
    UNEXPECTED "[E]")
endforeach()
