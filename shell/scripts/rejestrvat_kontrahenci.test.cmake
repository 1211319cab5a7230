# The contractor-type filters of the panel narrow the list when their check boxes are set; the state
# (in liquidation or not) is chosen only while its check box is set.
hyk_script_test(hyk_script_rejestrvat_kontrahenci
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_kontrahenci.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE KntKarty SET KnT_StanPostep=1 WHERE KnT_Akronim='ELTECH'"
  EXPECT "> select ?Rejestr 3"
         "?BrowseQueue list 4 rows"
         "?Lista:Flt:TypKnt:Upadl option = 0 (disabled)"
         "> set ?Lista:Flt:TypKnt:UpadlCheck on"
         "?BrowseQueue list 2 rows"
         "1: [~check020.ico] 0 | 2 | SPRZ | 10.09.2026"
         "2: [~check020.ico] 0 | 3 | SPRZ | 14.09.2026"
         "?Lista:Flt:TypKnt:Upadl option = 0\n"
         "> select ?Lista:Flt:TypKnt:Upadl 1"
         "?BrowseQueue list 2 rows"
         "1: [~check020.ico] 0 | 1 | SPRZ | 03.09.2026 | Nieistotne | 03.09.2026 | 03.09.2026 |  | FS-11/09/2026 |  | ELTECH"
         "2: [~check020.ico] 0 | 4 | SPRZ | 28.09.2026"
         "> set ?Lista:Flt:TypKnt:UpadlCheck off"
         "?BrowseQueue list 4 rows"
         "?Lista:Flt:TypKnt:Upadl option = 1 (disabled)"
         "> select ?Rejestr 1"
         "?BrowseQueue list 3 rows"
         "> set ?Lista:Flt:TypKnt:PlatnikVAT on"
         "?BrowseQueue list 2 rows"
         "?Lista:Flt:TypKnt:PlatnikVAT check \"Płatnik VAT\" [x]"
         "> set ?Lista:Flt:TypKnt:PlatnikVAT off"
         "?BrowseQueue list 3 rows")
