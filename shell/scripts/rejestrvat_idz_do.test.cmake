# "Idź do" finds a document outside the shown month: the window takes the document's register year
# and month and shows the document selected; a number that no document of the side has leaves the
# period and the list as they were.
hyk_script_test(hyk_script_rejestrvat_idz_do
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_idz_do.txt
  ARGS 0 0 0
  EXPECT "> press ?IdzDo"
         "?BrowseQueue list 3 rows, row 3 selected"
         "> 3: [~check020.ico] 0 | 3 | ZAKUP | 06.08.2026"
         "FZ-12/08/2026"
         "52 ?VATMiesiac spin = 08"
         "> type ?LOK::Numer 999"
         "52 ?VATMiesiac spin = 08"
         "> press ?IdzDo"
         "[1002] Nieoczekiwana wartość: Nie znaleziono dokumentu"
         "> close"
  UNEXPECTED "[8090]")
