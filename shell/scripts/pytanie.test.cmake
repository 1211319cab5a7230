# A question takes only its own buttons, by caption or name in any case: "ok" deletes the draft.
hyk_script_test(hyk_script_pytanie
  EXPORT VAT7LISTA
  SCRIPT pytanie.txt
  EXPECT "? [932] Czy usunąć wybrany zapis? (answer OK (ok) | Anuluj (cancel))"
         "-> [932] Czy usunąć wybrany zapis? = OK"
         "> 5: [~check020.ico] VAT-7 | 2026.09 | 19.10.2026 | Anulowana")
