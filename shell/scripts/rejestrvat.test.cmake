# The VAT register window on a fresh sample database: September's purchases narrowed to the customs
# documents and back, sorted by a header (twice: descending), paged to the end, a row marked, the
# sales registers (their document-type list, in the list's own order again: a new register drops
# the header sort) and the date tab, and a document located with "Idź do"
# (the list, shorter than the control, shown from its end with the document selected).
hyk_script_test(hyk_script_rejestrvat
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat.txt
  ARGS 0 0 0
  EXPECT "== Rejestr VAT   [<-Z->]   Wszystkie rejestry zakupów [ListaRejestrVAT] =="
         "> 1: [~check020.ico] 0 | 1 | SAD | 17.09.2026"
         "> select ?TypyDokumentow:Drop SAD"
         "?BrowseQueue list 1 rows"
         "?TypyDokumentow:Drop droplist = SAD"
         "> select ?TypyDokumentow:Drop Wszystkie"
         "?BrowseQueue list 3 rows"
         "> header ?BrowseQueue 2"
         "> 1: [~check020.ico] 0 | 2 | ZAKUP | 22.09.2026"
         "> 3: [~check120.ico] 1 | 1 | SAD"
         "[<-S->]   Wszystkie rejestry sprzedaży"
         "> 1: [~check020.ico] 0 | 1 | SPRZ | 03.09.2026"
         "> press ?IdzDo"
         "?BrowseQueue list 4 rows, row 2 selected"
         "> 2: [~check020.ico] 0 | 2 | SPRZ | 10.09.2026 | Nieistotne | 10.09.2026 | 10.09.2026 |  | FS-12/09/2026"
  UNEXPECTED "[8090]"
             "[1002]")
