# The keys of the VAT-7 (12) pre-posting list open the pre-posting editor: Ctrl+Insert on a row
# starts a new pre-posting from it (its accounts and amount, stored as a third row with the typed
# description), a double click and Ctrl+Enter change the selected row, Insert starts an empty one,
# Delete removes the selected row; after each the list and its totals are read again.
hyk_script_test(hyk_script_vat7_12_predekrety_klawisze
  EXPORT VAT_7_12
  SCRIPT vat7_12_predekrety_klawisze.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9072"
      && sql "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, PDT_KontoDebet, PDT_KontoCredit) VALUES (2768, 9072, 1, 'P1', 100, '222', '223'), (2768, 9072, 2, 'P2', 200, '224', '')"
  AFTER sql "SELECT 'predekrety ' || group_concat(PDT_GIDLp || ' ' || PDT_Opis || ' ' || printf('%.2f', PDT_Kwota), ', ') FROM (SELECT * FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = 9072 ORDER BY PDT_GIDLp)"
  EXPECT "> key ?List Ctrl+Insert"
         "== Predekret - dodawanie [PDTEDYCJA] =="
         "?PDT:KontoDebet entry = 222"
         "?PDT:Kwota entry = 100.00"
         "> 3: 222 | 223 | 100.00 | 100.00 | P3"
         "> key ?List MouseLeft2"
         "== Predekret - zmiana [PDTEDYCJA] =="
         "?PDT:Opis entry = P2"
         "Konto debet | Konto credit |          450.00 |          200.00 | Różnica: 250.00"
         "> key ?List Ctrl+Enter"
         "== Predekret - zmiana [PDTEDYCJA] =="
         "?PDT:Opis entry = P1"
         "> key ?List Insert"
         "== Predekret - dodawanie [PDTEDYCJA] =="
         "?PDT:Kwota entry = 0.00"
         "> key ?List Delete"
         "== Predekret - usuwanie [PDTEDYCJA] =="
         "> 1: 224 |  | 250.00 |  | P2"
         "predekrety 2 P2 250.00, 3 P3 100.00"
  UNEXPECTED "[E]" "hyk:")
