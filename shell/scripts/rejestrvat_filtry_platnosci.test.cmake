# Filters that apply and show by other filters: the deduction correction (shown for purchases)
# narrows the list; documents without VAT fold the additional filters; the payment sub-filters by
# the kind of payments and the overdue mode.
set(ocr_drop "  61 ?OCR:Drop droplist = Wszystkie (Wszystkie | Niezweryfikowany | Zweryfikowany) (disabled)\n")
set(przelacznik "  66 ?bUkryjFiltrDodatkowy check \"\" ")
hyk_script_test(hyk_script_rejestrvat_filtry_platnosci
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_filtry_platnosci.txt
  ARGS 0 0 0
  EXPECT "> select ?KorektaPodOdlicz Tak"
         "?BrowseQueue list 0 rows"
         "> select ?KorektaPodOdlicz Nieistotne"
         "?BrowseQueue list 3 rows"
         "> set ?bDokBezVAT on"
         "${ocr_drop}  158 ?PopupButton"
         "> set ?bDokBezVAT off"
         "${ocr_drop}${przelacznik}[ ]  \"Ukryj/Pokaż filtry dodatkowe\"\n  68 ?KrajoweZagraniczne option"
         "> set ?bUkryjFiltrDodatkowy on"
         "${przelacznik}[x]  \"Ukryj/Pokaż filtry dodatkowe\"\n  158 ?PopupButton"
         "> set ?bDokBezVAT on"
         "${ocr_drop}  158 ?PopupButton"
         "> set ?bDokBezVAT off"
         "${przelacznik}[x]  \"Ukryj/Pokaż filtry dodatkowe\"\n  158 ?PopupButton"
         "> set ?bUkryjFiltrDodatkowy off"
         "${przelacznik}[ ]  \"Ukryj/Pokaż filtry dodatkowe\"\n  68 ?KrajoweZagraniczne option"
         "> set ?Lista:Flt:Platnosc on"
         "\"Typy dokumentów:\"\n  91 ?OdliczenieVAT"
         "\"Płatności:\"\n  139 ?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop"
         "> select ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone"
         "  89 ?DeklVatZD:Drop droplist = Nieistotne (Nieistotne | Tak | Nie)  \"Zgłoszenie VAT-ZD:\""
         "  126 ?Lista:Flt:PlatnoscPrezentacja:Drop droplist = Płatności (Płatności | Dokumentów)\n  127 ?Lista:Flt:DataRozliczenia:Button"
         "  131 ?Lista:Flt:Przeterminowane:Drop droplist = Nieistotne (Nieistotne | Tak | Nie)\n  148"
         "> select ?Lista:Flt:Przeterminowane:Drop Tak"
         "  135 ?Lista:Flt:DniZwlokiOd spin = 150\n  137 ?Lista:Flt:DniZwlokiDo spin = 0\n  139 ?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop"
         "dni wypada w:) (disabled)\n  140 ?Lista:Flt:TerminPlatnosci:Radio option = 0 (disabled)"
         "  143 ?Przeterminowane:Rok spin = 2026 (disabled)\n  144 ?Przeterminowane:Miesiac spin = 12 (disabled)\n  148"
         "> select ?Lista:Flt:Przeterminowane:Radio 2"
         "  135 ?Lista:Flt:DniZwlokiOd spin = 150 (disabled)\n  137 ?Lista:Flt:DniZwlokiDo spin = 0 (disabled)"
         "  143 ?Przeterminowane:Rok spin = 2026\n  144 ?Przeterminowane:Miesiac spin = 12\n  148"
         "> select ?Lista:Flt:Przeterminowane:Radio 1"
         "  135 ?Lista:Flt:DniZwlokiOd spin = 150\n"
  UNEXPECTED "[8090]"
             "[1002]")
