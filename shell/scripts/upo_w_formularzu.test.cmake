# A receipt of status 200 fetched for an accepted VAT-UE (3) or VAT-27 (2), sent to the stand-in
# gateway first: the window shows the declaration approved by the operator, with the status list
# of an approved one; nothing is stored yet, so a close asks (answered "Nie": the declaration
# stays accepted, without an approver), and "Zapisz" stores status 2 with the operator (1) as
# approver. Each case: name|declaration|the question a close asks (VAT-27 (2): the host's warning 33).
foreach(forma IN ITEMS "ue3|9109|[1213] Wprowadzono zmiany. Czy zapisać zmiany?"
                       "vat27_2|9017|[33] Rekord został zmieniony. Czy zapisać zmiany?")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 id)
  list(GET forma 2 pytanie)
  foreach(koniec IN ITEMS "zamknij|stan 1 zatwierdzil 0|${pytanie} = Nie"
                          "zapisz|stan 2 zatwierdzil 1|> press ?Cli_Zapisz")
    string(REPLACE "|" ";" koniec "${koniec}")
    list(GET koniec 0 jak)
    list(GET koniec 1 stan)
    list(GET koniec 2 krok)
    hyk_script_test(hyk_script_upo_w_formularzu_${nazwa}_${jak}
      GATEWAY
      EXPORT VAT_7
      ARGS --podnag ${id} --request 2
      SCRIPT upo_w_formularzu_${jak}.txt
      BEFORE sql "${hyk_bramka_adres}"
             && sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_OpeZatNumer = 0 WHERE PON_GIDNumer = ${id}"
             && --script ${CMAKE_SOURCE_DIR}/shell/scripts/upo_wyslij.txt Wysylanie_eDeklaracji ${id}
      AFTER sql "SELECT 'stan ' || PON_Status || ' zatwierdzil ' || PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
      EXPECT "> press ?PobierzUPO"
             "?sStatus droplist = Zatwierdzona (Zatwierdzona | Anulowana)"
             "?sZatwierdzil entry = ADMIN"
             "?sStatusUPO entry = Wysłano/odebrano UPO"
             "${krok}"
             "${stan}"
      UNEXPECTED "[E]" "hyk:")
  endforeach()
endforeach()
