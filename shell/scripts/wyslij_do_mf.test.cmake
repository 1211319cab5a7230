# The sending window opened from the declaration list's "Wyślij do MF": it lists the certificate
# the demo made.
hyk_script_test(hyk_script_wyslij_do_mf
  EXPORT VAT7LISTA
  SCRIPT wyslij_do_mf.txt
  EXPECT "> press ?WyslijDoMF"
         "== Wysyłanie e-deklaracji [Wysylanie_eDeklaracji] =="
         "?sChosenCert list 1 rows"
         "> close"
         "== Deklaracje [VAT7Lista] =="
  UNEXPECTED "[8090]")
