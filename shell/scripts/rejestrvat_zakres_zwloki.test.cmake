# The overdue filter's days-of-delay range (from 150 days at first) hides the overdue payments
# outside it: the list's caption names the range it applies and how many overdue payments (or
# documents) it leaves out; with no range in force (from 1 day, or overdue "Nie") it has none.
set(hyk_zwloka_elt "ELT/08/2026/143 | ELTECH")
set(hyk_zwloka_fv "FV/1305/08/2026 | BUDMAX")
set(hyk_zwloka_napis "przeterminowane poza tym zakresem (nie ma ich na liście)")
hyk_script_test(hyk_script_rejestrvat_zakres_zwloki
  EXPORT LISTAREJESTRVAT
  ARGS 0 0 0
  SCRIPT rejestrvat_zakres_zwloki.txt
  EXPECT "> select ?Lista:Flt:Przeterminowane:Drop Tak"
         "  31 ?BrowseQueue list 0 rows  \"Dni zwłoki od 150: płatności ${hyk_zwloka_napis}: 2\""
         "> type ?Lista:Flt:DniZwlokiOd 40"
         "  31 ?BrowseQueue list 1 rows, row 1 selected  \"Dni zwłoki od 40: płatności ${hyk_zwloka_napis}: 1\""
         "${hyk_zwloka_fv}"
         "> type ?Lista:Flt:DniZwlokiOd 1"
         "  31 ?BrowseQueue list 2 rows, row 2 selected\n"
         "> type ?Lista:Flt:DniZwlokiDo 40"
         "  31 ?BrowseQueue list 1 rows, row 1 selected  \"Dni zwłoki do 40: płatności ${hyk_zwloka_napis}: 1\""
         "${hyk_zwloka_elt}"
         "> select ?Lista:Flt:PlatnoscPrezentacja:Drop Dokumentów"
         "  31 ?BrowseQueue list 1 rows, row 1 selected  \"Dni zwłoki do 40: dokumenty ${hyk_zwloka_napis}: 1\""
         "> type ?Lista:Flt:DniZwlokiDo 0"
         "  31 ?BrowseQueue list 2 rows, row 1 selected\n"
         "> select ?Lista:Flt:Przeterminowane:Drop Nie"
         "  31 ?BrowseQueue list 0 rows\n"
  UNEXPECTED "[E]")
