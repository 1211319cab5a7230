# The designer refuses a field's formula that cannot be computed where it is typed (the field
# editor's save), naming the field and the fault: a syntax error, a field the definition does not
# have, and the focus goes to the formula. The mended formula is saved; the stored definition holds
# it alone.
hyk_script_test(hyk_script_projektant_wyrazenie
  EXPORT DPNLISTA
  SCRIPT projektant_wyrazenie.txt
  AFTER sql "SELECT 'pola ' || group_concat(DPE_ID || '=' || DPE_Wyrazenie) FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID > 10"
  EXPECT "> type ?DPE:Wyrazenie p2+"
         "! [2861] Wyrażenia pola 19 \"Podwojona sprzedaż\" (ID 11) nie można obliczyć: błąd składni: nieoczekiwany koniec wyrażenia (znak 4)."
         "> focus"
         "  focus: ?DPE:Wyrazenie"
         "> type ?DPE:Wyrazenie p99*2"
         "! [2861] Wyrażenia pola 19 \"Podwojona sprzedaż\" (ID 11) nie można obliczyć: nieznana nazwa 'p99' (znak 1)."
         "> type ?DPE:Wyrazenie p2*2"
         "== Definicja deklaracji podatkowej [DPNEdycja] =="
         "== Definicje deklaracji podatkowych [DPNLista] =="
         "pola 11=p2*2"
  UNEXPECTED "[E]" "the script stops")
