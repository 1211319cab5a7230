# A document that enters a period whose declarations are filed (accepted or approved) is taken
# with a warning that names it and those declarations, which now need a correction.
# The import says it once for all its documents: on a new company, October's intra-EU supply
# imported, October's VAT-UE (5) and JPK_V7M accepted; then a file with the supply's correction
# dated in October (field 3, as for the VAT-UEK) and a supply of December: both are stored, and one
# warning names the correction and October's two declarations, not the December supply.
set(hyk_zlozony_dokumenty "SELECT 'dokument', TRN_DokumentObcy, TRN_VatMiesiac FROM HYK.TraNag WHERE TRN_DokumentObcy IN ('42/FS/UE', '44/FS/UE') ORDER BY TRN_DokumentObcy")
set(hyk_zlozony_jpk "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606")
hyk_script_test(hyk_okres_zlozony_import
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/import_wdt_pazdziernik.dane"
       "okno|VAT_UE_5 --request 1 17|type ?PON:Rok 2026\\ntype ?PON:Miesiac 10\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz"
       "jpk|2026|10|JPK_V7M wersja 1"
       "akceptacja|${hyk_zlozony_jpk}"
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/okres_zlozony.dane"
       "sql|${hyk_zlozony_dokumenty}"
  EXPECT "== import =="
         "status 1"
         "== import =="
         "[W] Dokumenty zapisane w okresie, za który deklaracje są już złożone (1): FSK-42/12/2026/UE (10.2026). Złożone deklaracje tego okresu wymagają korekty: VAT-UE za 10.2026 (nr 1, zaakceptowana), JPK_V7M za 10.2026 (nr 1, zaakceptowana)."
         "dokument\t42/FS/UE\t10"
         "dokument\t44/FS/UE\t12"
  UNEXPECTED "[E]" "44/FS/UE (" "(12.2026)")
# A single document's save says it at once: the Q3 2026 VAT-7K (14)'s "Generuj korektę VAT" makes
# its creditor's relief document of September, a month whose JPK_V7M the sample's accepted file
# 9030 is made to be; the document is stored, and the run's log names it and the September
# declarations it enters: the JPK, not the sample's VAT-27 of that month (a domestic relief is no
# reverse charge) nor the EU summaries.
file(READ ${CMAKE_CURRENT_LIST_DIR}/zd_korekta_typ.txt hyk_zlozony_zd)
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/okres_zlozony_dokument.txt
                 "${hyk_zlozony_zd}select ?ListZDTypKor Pojedynczo\npress ?btnWZDGenerujKorVat\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_okres_zlozony_dokument
  EXPORT VAT7LISTA
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/okres_zlozony_dokument.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Miesiac = 9 WHERE PON_GIDNumer = 9030"
  AFTER sql "SELECT 'korekta ' || count(DISTINCT TRN_GIDNumer) FROM HYK.TraNag JOIN HYK.TraSVat ON TSV_GIDNumer = TRN_GIDNumer WHERE TRN_TrNTyp = 35 AND TSV_DeklRok = 2026 AND TSV_DeklMiesiac = 9"
  EXPECT "> press ?btnWZDGenerujKorVat"
         "[W] Dokumenty zapisane w okresie, za który deklaracje są już złożone (1): KZDS-1/09/2026 (09.2026). Złożone deklaracje tego okresu wymagają korekty: JPK_V7M za 09.2026 (nr 1, zaakceptowana)."
         "[I] Wygenerowano dokument KZDS-1/09/2026"
         "korekta 1"
  UNEXPECTED "[E]" "VAT-27 za 09.2026")
