# The VAT status of the marked documents' counterparties, from the register window (the sample has
# no taxpayer register set, so each counterparty's line says it was not checked). Only Polish
# addresses with a NIP are checked (never LUMIERE, SOFTCLOUD or MUELLER), each once per day, sorted
# by the day and the NIP: on each document's issue date BUDMAX twice (FS-6 and FSK-1) and ELTECH
# once; today and on a typed day each once. The list's menu on the marked rows offers the
# deletion of the marked documents and of their result postings, and their serial change.
hyk_script_test(hyk_script_rejestr_status_vat
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestr_status_vat.txt
  ARGS 0 0 0
  EXPECT "> click ?BrowseQueue 2 right"
         "  7 DEL \"Usuń zaznaczone\""
         "  8 DELDT \"Usuń dekret zaznaczone\""
         "  9 REJ \"Zmień seryjnie faktury        \""
         "> press ?BtnSprawdzStatusVat"
         "--- system log: Sprawdzanie statusu w VAT"
         "  + Przygotowywanie listy kontrahentów"
         "  + Weryfikacja statusu kontrahenta: ELTECH (7251804372) na dzień 02.07.2026"
         "  + Weryfikacja statusu kontrahenta: BUDMAX (6770012344) na dzień 08.07.2026"
         "  + Weryfikacja statusu kontrahenta: BUDMAX (6770012344) na dzień 10.07.2026"
         "> press ?ChkSprawdzStatusVat"
         "  1 StatusVATNaDzienDok \"Status w VAT na dzień wystawienia dokumentu        \""
         "  2 BiezacyStatusVAT \"Bieżący status VAT        \""
         "  3 StatusVATNaDzien \"Status w VAT na wskazany dzień        \""
         "> menu BiezacyStatusVAT"
         "  + Weryfikacja statusu kontrahenta: BUDMAX (6770012344) na dzień 31.12.2026"
         "  + Weryfikacja statusu kontrahenta: ELTECH (7251804372) na dzień 31.12.2026"
         "> menu StatusVATNaDzien"
         "== Data [SprawdzStatusVatParam] =="
         "> press ?AcceptButton"
         "  + Weryfikacja statusu kontrahenta: BUDMAX (6770012344) na dzień 30.09.2026"
         "  + Weryfikacja statusu kontrahenta: ELTECH (7251804372) na dzień 30.09.2026"
         "> close"
  UNEXPECTED "Weryfikacja statusu kontrahenta: LUMIERE" "Weryfikacja statusu kontrahenta: SOFTCLOUD"
             "Weryfikacja statusu kontrahenta: MUELLER" "hyk:")

# With no row marked nothing is checked (the current row alone never is), and a cancelled day
# window ends the command before anything is logged.
hyk_script_test(hyk_script_rejestr_status_vat_anuluj
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestr_status_vat_anuluj.txt
  ARGS 0 0 0
  EXPECT "> press ?BtnSprawdzStatusVat"
         "> menu BiezacyStatusVAT"
         "> menu StatusVATNaDzien"
         "== Data [SprawdzStatusVatParam] =="
         "> press ?Cancel"
         "> close"
  UNEXPECTED "system log: Sprawdzanie statusu w VAT" "hyk:")
