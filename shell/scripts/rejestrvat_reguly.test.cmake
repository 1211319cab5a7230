# The filters a register kind and a tab offer: the cash method (only for domestic purchases of kind
# "Kraj", kept while it is away, excluding the payments), the deduction filters (purchases only) and
# the split payment (not on the summary tab).
hyk_script_test(hyk_script_rejestrvat_reguly
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_reguly.txt
  ARGS 0 0 0
  EXPECT "> select ?KrajoweZagraniczne:Krajowe:Drop Kraj"
         "?BrowseQueue list 2 rows"
         "?KrajoweZagraniczne:MetodaKasowa:Drop droplist = Nieistotne (Nieistotne | Tak | Nie)\n"
         "> select ?KrajoweZagraniczne:MetodaKasowa:Drop Tak"
         "?BrowseQueue list 0 rows"
         "?KrajoweZagraniczne:MetodaKasowa:Drop droplist = Tak (Nieistotne | Tak | Nie)\n"
         "?Lista:Flt:Platnosc check \"\" [ ] (disabled)"
         "> select ?Rejestr 3"
         "?BrowseQueue list 4 rows"
         "?KrajoweZagraniczne:Krajowe:Drop droplist = Wszystkie (Wszystkie | Kraj | Podatnikiem jest nabywca | Tax Free)\n  80 ?KrajoweZagraniczne:MPP:Drop"
         "\"Typy dokumentów:\"\n  93 ?RodzajZakupu"
         "\"Rodzaj zakupu:\"\n  97 ?Zaksiegowano"
         "?Lista:Flt:Platnosc check \"\" [ ]\n"
         "> select ?Rejestr 1"
         "> select ?KrajoweZagraniczne:Krajowe:Drop Kraj"
         "?BrowseQueue list 0 rows"
         "?KrajoweZagraniczne:MetodaKasowa:Drop droplist = Tak (Nieistotne | Tak | Nie)\n"
         "> select ?CurrentTab 5"
         "?KrajoweZagraniczne:Krajowe:Drop droplist = Wszystkie (Wszystkie | Kraj | Podatnikiem jest nabywca) (disabled)\n  83 ?DeklVat7")
