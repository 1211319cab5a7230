# One correction document in both its periods. A company that files quarterly: October's intra-EU
# supply 6/FS/2026 to KUNDEAG (15000), a supply of services 7/FS/2026 to CLIENTFR (4000, its lines
# made services of the summaries, kind 8) and the acquisition WNT 3/10/2026 from MASCHDE (1000)
# imported (korekta_ue_pazdziernik.dane), and October's VAT-UE (5) accepted. December's file
# (korekta_ue_grudzien.dane) corrects each of them, field 7 naming the corrected document: 16/FS/2026
# -3000, 18/FS/2026 -1000, KWNT 1/12/2026 -200, all dated 11.12.2026; and 17/FS/2026 (-500) names
# 99/FS/2026, which the register does not hold: the import says so by its line.
# The return and the JPK take every correction in its own period: December's JPK_V7K writes their
# rows and its declaration part the quarter (P_21 15000 - 3000 - 500); the EU summaries take the
# linked ones in October: October's VAT-UEK (5) has the supply Było 15000 / Jest 12000, the
# acquisition 1000 / 800 and the services 4000 / 3000, its file writes them; December's VAT-UE
# computation holds only the unlinked correction (KUNDEAG -500), and the register window's summary
# tab lists the linked corrections in October and not in December. The register file written from
# the register names each linked correction's corrected document in field 7, as the import reads it.
set(hyk_kue_pazdziernik_uslugi "UPDATE HYK.TraVat SET TRV_RodzajZakupu = 8 WHERE TRV_GIDNumer IN (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_DokumentObcy IN ('7/FS/2026', '18/FS/2026'))")
set(hyk_kue_pazdziernik_uslugi_s "UPDATE HYK.TraSVat SET TSV_RodzajZakupu = 8 WHERE TSV_GIDNumer IN (SELECT TRN_GIDNumer FROM HYK.TraNag WHERE TRN_DokumentObcy IN ('7/FS/2026', '18/FS/2026'))")
set(hyk_kue_nowa "type ?PON:Miesiac 10\\ntype ?PON:Rok 2026")
set(hyk_kue_rejestr "type ?VATRok 2026\\nselect ?Rejestr SPRZ\\nselect ?CurrentTab 5\\npress ?MiesiacCzyKwartal:Miesiac\\ntype ?VATMiesiac")
hyk_script_test(hyk_korekta_ue_w_okresie_dostawy
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ kwartalnie
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/korekta_ue_pazdziernik.dane|type ?VATRok 2026\\ntype ?VATMiesiac 10"
       "sql|${hyk_kue_pazdziernik_uslugi}"
       "sql|${hyk_kue_pazdziernik_uslugi_s}"
       "okno|VAT_UE_5 --request 1 17|${hyk_kue_nowa}\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/korekta_ue_grudzien.dane|type ?VATRok 2026\\ntype ?VATMiesiac 12"
       "sql|${hyk_kue_pazdziernik_uslugi}"
       "sql|${hyk_kue_pazdziernik_uslugi_s}"
       "sql|SELECT 'link', k.TRN_DokumentObcy, z.TRN_DokumentObcy FROM HYK.TraNag k LEFT JOIN HYK.TraNag z ON z.TRN_GIDNumer = k.TRN_ZwrNumer WHERE k.TRN_VatMiesiac = 12 ORDER BY k.TRN_DokumentObcy"
       "sql|exec HYK.KsiObliczVatUE_2 2026, 12, 5, 0, 0, 0, 0"
       "rejestr|${hyk_kue_rejestr} 10"
       "rejestr|${hyk_kue_rejestr} 12"
       "okno|VAT_UEK_5 --request 1 18|${hyk_kue_nowa}\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "eksport|vatuek|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7689"
       "rejestr|type ?VATRok 2026\\nselect ?Rejestr SPRZ\\nclick ?EksportButton ctrl"
       "xml|vat_r.txt"
       "jpk|2026|12|JPK_V7K wersja 1"
       "plik|jpk12|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7691"
  EXPECT "Zaimportowano dokumentów: 3."
         "Wiersz 4: korekta 17/FS/2026 wskazuje w polu BRV:SKOREKTA_DO dokument 99/FS/2026, którego rejestr nie ma"
         "Zaimportowano dokumentów: 4."
         "[W] Dokumenty zapisane w okresie, za który deklaracje są już złożone (3): FSK-16/12/2026/2026 (10.2026), FSK-18/12/2026/2026 (10.2026), FZK-1/12/2026 (10.2026). Złożone deklaracje tego okresu wymagają korekty: VAT-UE za 10.2026 (nr 1, zaakceptowana)."
         "link\t16/FS/2026\t6/FS/2026"
         "link\t17/FS/2026\tNULL"
         "link\t18/FS/2026\t7/FS/2026"
         "link\tKWNT 1/12/2026\tWNT 3/10/2026"
         "DE\t811907980\t-500.00\t0\t"
         "== rejestr =="
         "| 6/FS/2026 | KUNDEAG | Berlin | 15000.00 |"
         "| 7/FS/2026 | CLIENTFR | Berlin | 4000.00 |"
         "| 16/FS/2026 | KUNDEAG | Berlin | -3000.00 |"
         "| 18/FS/2026 | CLIENTFR | Berlin | -1000.00 |"
         "totals:  |  |  |  |  |  |  |  |  |  |  |  | 15000.00 | 0.00 | 15000.00 |"
         "== rejestr =="
         "| 17/FS/2026 | KUNDEAG | Berlin | -500.00 |"
         "totals:  |  |  |  |  |  |  |  |  |  |  |  | -500.00 | 0.00 | -500.00 |"
         "== eksport vatuek =="
         "zgodny ze schematem crd.gov.pl/wzor/2020/07/03/9689/: tak"
         "<Miesiac>10</Miesiac>"
         "<P_DBc>15000</P_DBc>"
         "<P_DJc>12000</P_DJc>"
         "<P_NBc>1000</P_NBc>"
         "<P_NJc>800</P_NJc>"
         "<P_UBc>4000</P_UBc>"
         "<P_UJc>3000</P_UJc>"
         "== xml vat_r.txt =="
         ",16/FS/2026,6/FS/2026,2,1,"
         ",18/FS/2026,7/FS/2026,2,1,"
         ",17/FS/2026,,2,1,"
         "== plik jpk12 =="
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9394/: tak"
         "<Kwartal>4</Kwartal>"
         "<P_21>11500</P_21>"
         "<DowodSprzedazy>16/FS/2026</DowodSprzedazy>"
         "<K_21>-3000</K_21>"
         "<DowodSprzedazy>18/FS/2026</DowodSprzedazy>"
         "<K_11>-1000</K_11>"
         "<DowodSprzedazy>17/FS/2026</DowodSprzedazy>"
         "<K_21>-500</K_21>"
         "<DowodZakupu>KWNT 1/12/2026</DowodZakupu>"
         "<K_42>-200</K_42>"
  UNEXPECTED "[E]" "? [30468]" "-3000.00\t0\t" "-1000.00\t0\t" "-200.00\t0\t" "-3500.00" "zgodny ze schematem crd.gov.pl/wzor/2020/07/03/9689/: nie")
