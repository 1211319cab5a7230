# The filter panel's controls that follow the register, the tab and other filters: the lines' cash
# method with the documents' one, reading from scans on purchases only, the summary tab's domestic
# reverse charge resetting the filters that do not apply, the posting buttons by the current row,
# and the pre-2014 date switch off when the window opens on the sales by number.
set(pozycje "78 ?KrajoweZagraniczne:MetodaKasowaPozycje:Drop droplist = ")
set(pozycje_wpisy "(Nieistotne | Wg rozliczenia | Ręczne | Nierozliczone)")
hyk_script_test(hyk_script_rejestrvat_metoda_kasowa
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_metoda_kasowa.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE TraNag SET TrN_MetodaKasowa = 1 WHERE TrN_GIDNumer = (SELECT TrN_GIDNumer FROM TraNag WHERE TrN_GIDTyp = 1521 AND TrN_TrNNumer = 7 AND TrN_TrNRok = 2026 AND TrN_TrNMiesiac = 9)"
      && sql "UPDATE TraSVat SET TSV_MetodaKasowa = 2 WHERE TSV_GIDTyp = 1521 AND TSV_GIDNumer = (SELECT TrN_GIDNumer FROM TraNag WHERE TrN_GIDTyp = 1521 AND TrN_TrNNumer = 7 AND TrN_TrNRok = 2026 AND TrN_TrNMiesiac = 9)"
  EXPECT "> select ?KrajoweZagraniczne:MetodaKasowa:Drop Tak"
         "${pozycje}Nieistotne ${pozycje_wpisy}\n"
         "> select ?KrajoweZagraniczne:MetodaKasowaPozycje:Drop Wg rozliczenia"
         "?BrowseQueue list 0 rows"
         "> select ?KrajoweZagraniczne:MetodaKasowaPozycje:Drop Ręczne"
         "?BrowseQueue list 1 rows"
         "> select ?KrajoweZagraniczne:MetodaKasowa:Drop Nie"
         "?BrowseQueue list 1 rows"
         "${pozycje}Nieistotne ${pozycje_wpisy} (disabled)"
         "> select ?KrajoweZagraniczne:MetodaKasowa:Drop Tak"
         "?BrowseQueue list 1 rows"
         "${pozycje}Ręczne ${pozycje_wpisy}\n"
         "> select ?Rejestr 3"
         "?BrowseQueue list 4 rows"
         "Tax Free)\n  80 ?KrajoweZagraniczne:MPP:Drop")
set(ocr_check "60 ?ChkPokazOCR check \"Dokumenty wczytane z użyciem OCR\" [ ]")
set(ocr_button "176 ?BtnOCR button \"Dodaj fakturę ze zdjęcia, skanu lub PDF\"")
set(ocr_ribbon "ribbon Ogólne: \"Wczytaj dokument do rejestru VAT ze skanu lub zdjęcia\"")
hyk_script_test(hyk_script_rejestrvat_ocr
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_ocr.txt
  ARGS 0 0 0
  EXPECT "> set ?ChkPokazOCR on"
         "?BrowseQueue list 0 rows"
         "> select ?Rejestr 3"
         "?BrowseQueue list 4 rows"
         "${ocr_check} (disabled)"
         "${ocr_button} (disabled)"
         "${ocr_ribbon} (disabled)"
         "> select ?CurrentTab 2"
         "?BrowseQueue list 4 rows"
         "52 ?VATMiesiac spin = 09  \"Miesiąc rejestru\"\n  63 ?KategoriaDatyOP:Drop"
         "\"Rozwija menu dostępnych opcji\"\n  ribbon"
         "> select ?Rejestr 1"
         "${ocr_check}\n"
         "${ocr_button}\n"
         "${ocr_ribbon}\n")
hyk_script_test(hyk_script_rejestrvat_inf_krajowe
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_inf_krajowe.txt
  ARGS 0 0 0
  EXPECT "> select ?KrajoweZagraniczne 2"
         "?BrowseQueue list 1 rows"
         "FS-13/09/2026"
         "83 ?DeklVat7 droplist = Tak "
         "97 ?Zaksiegowano droplist = Nieistotne "
         "150 ?Lista:Flt:TypKnt:PlatnikVAT check \"Płatnik VAT\" [ ]")
set(ksieguj "169 ?ksieguj button \"\"")
# This program has no posting of trade documents (the ERP's module): the posting button stays
# closed on every row and its tip says why before it is pressed; the result posting of a posted
# document is still offered.
set(ksieguj_brak "${ksieguj} (disabled)  \"Księgowanie niedostępne: ta instalacja nie ma modułu księgowania dokumentów handlowych (KSIEGUJLISTETRANSAKCJI)")
set(dekret "ribbon Ogólne: \"Dekret wynikowy\" drop-down")
hyk_script_test(hyk_script_rejestrvat_ksiegowanie
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_ksiegowanie.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE TraNag SET TrN_Zaksiegowano = 1 WHERE TrN_GIDNumer = (SELECT TrN_GIDNumer FROM TraNag WHERE TrN_GIDTyp = 1521 AND TrN_TrNNumer = 7 AND TrN_TrNRok = 2026 AND TrN_TrNMiesiac = 9)"
  EXPECT "> type ?VATMiesiac 9"
         "    > 1: [~check020.ico] 0 | 1 | SAD "
         "${ksieguj_brak}"
         "${dekret} (disabled)"
         "> select ?BrowseQueue 2"
         "    > 2: [~check020.ico] 0 | 1 | ZAKUP | 10.09.2026"
         "${ksieguj_brak}"
         "${dekret}\n"
         "> set ?Lista:Flt:Platnosc on"
         "    > 1: [~check020.ico] 0 | 1 | SAD "
         "${ksieguj_brak}"
         "${dekret} (disabled)"
  UNEXPECTED "${ksieguj}  \"Księgowanie\"")
hyk_script_test(hyk_script_rejestrvat_otwarcie_sprzedazy
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_otwarcie_sprzedazy.txt
  ARGS 1 82456 2026
  EXPECT "[<-S->]"
         "15 ?CurrentTab sheet tab Wg numeru"
         "58 ?bPokazDataObowPodatk check \"Data powst. obow. podatk. wg przepisów przed 01-01-2014\" [ ]")
