# The tax-date switches and the tax-date category by tab and register side, and the date the VAT-7
# tab of sales lists: the tax obligation, or the register date with the pre-2014 switch.
set(fs11 "| SPRZ | 05.09.2026 | Nieistotne | 03.09.2026 | 03.09.2026 |  | FS-11/09/2026")
set(fs11_przed2014 "| SPRZ | 03.09.2026 | Nieistotne | 03.09.2026 | 03.09.2026 |  | FS-11/09/2026")
hyk_script_test(hyk_script_rejestrvat_daty
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_daty.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE TraSVat SET TSV_DataOP = TSV_DataOP + 2 WHERE TSV_GIDTyp = 2033 AND TSV_GIDNumer = (SELECT TrN_GIDNumer FROM TraNag WHERE TrN_GIDTyp = 2033 AND TrN_TrNNumer = 11 AND TrN_TrNRok = 2026 AND TrN_TrNMiesiac = 9)"
  EXPECT "> select ?CurrentTab 4"
         "  58 ?bPokazDataObowPodatk check \"Data powstania prawa do odliczenia\" [x]\n  60 ?ChkPokazOCR"
         "> select ?Rejestr 3"
         "${fs11}"
         "  58 ?bPokazDataObowPodatk check \"Data powst. obow. podatk.\" [x]\n  59 ?bPokazDataObowPodatkPrzed2014 check \"wg przepisów przed 01-01-2014\" [ ]"
         "  63 ?KategoriaDatyOP:Drop droplist = Nieistotne"
         "  64 ?KategoriaDatyOP:Check check \"Kategoria daty O.P.\" [ ]"
         "> set ?bPokazDataObowPodatkPrzed2014 on"
         "${fs11_przed2014}"
         "  59 ?bPokazDataObowPodatkPrzed2014 check \"wg przepisów przed 01-01-2014\" [x]\n  60 ?ChkPokazOCR check \"Dokumenty wczytane z użyciem OCR\" [ ] (disabled)\n  61 ?OCR:Drop droplist = Wszystkie (Wszystkie | Niezweryfikowany | Zweryfikowany) (disabled)\n  66"
         "> set ?bPokazDataObowPodatk off"
         "${fs11}"
         "  58 ?bPokazDataObowPodatk check \"Data powst. obow. podatk.\" [ ]\n  60 ?ChkPokazOCR"
         "  64 ?KategoriaDatyOP:Check"
         "> select ?CurrentTab 2"
         "  52 ?VATMiesiac spin = 09  \"Miesiąc rejestru\"\n  63 ?KategoriaDatyOP:Drop"
         "  64 ?KategoriaDatyOP:Check"
         "> select ?MiesiacCzyKwartal 3"
         "  55 ?VATOkresOd"
         "> select ?MiesiacCzyKwartal 1"
         "  51 ?VATRok spin = 2026  \"Rok rejestru\"\n  52 ?VATMiesiac spin = 09"
  UNEXPECTED "[8090]"
             "[1002]")
