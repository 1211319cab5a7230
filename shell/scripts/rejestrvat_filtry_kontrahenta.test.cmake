# The contractor's VAT-payer filter and the days of delay of the payments filter, as typed into the
# panel: each narrows the list at once (the five October sales lose the non-payer's invoice; the
# overdue September payment shows from 30 days of delay and not up to 90; the days, 150 to 0 at
# first, are shown once overdue payments are chosen).
hyk_script_test(hyk_script_rejestrvat_filtry_kontrahenta
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_filtry_kontrahenta.txt
  ARGS 0 0 0
  EXPECT "> type ?VATMiesiac 10"
         "?BrowseQueue list 5 rows"
         "> set ?Lista:Flt:TypKnt:PlatnikVAT on"
         "?BrowseQueue list 4 rows"
         "> set ?Lista:Flt:TypKnt:PlatnikVAT off"
         "?BrowseQueue list 5 rows"
         "> select ?Lista:Flt:Przeterminowane:Drop 2"
         "135 ?Lista:Flt:DniZwlokiOd spin = 150"
         "137 ?Lista:Flt:DniZwlokiDo spin = 0"
         "> type ?Lista:Flt:DataRozliczenia 31.12.2026"
         "?BrowseQueue list 0 rows"
         "> type ?Lista:Flt:DniZwlokiOd 30"
         "?BrowseQueue list 1 rows"
         "FS-12/09/2026"
         "> type ?Lista:Flt:DniZwlokiDo 90"
         "?BrowseQueue list 0 rows"
  UNEXPECTED "[8090]"
             "[1002]")
# A pick of purchases for a VAT form opens with the VAT-payer filter on, and the panel shows it.
hyk_script_test(hyk_script_rejestrvat_filtry_kontrahenta_wybor
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_rodzaje.txt
  ARGS 2 82517 2026
  EXPECT "150 ?Lista:Flt:TypKnt:PlatnikVAT check \"Płatnik VAT\" [x]"
         "> close")
