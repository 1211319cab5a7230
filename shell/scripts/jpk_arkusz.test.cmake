# The JPK spreadsheet export runs on a thread of its own; what its log says, the path of the
# written workbook among it, is shown to the user in the editor. The workbook is read back.
hyk_script_test(hyk_script_jpk_arkusz
  EXPORT PONEDYCJA
  ARGS --podnag 9030 --request 2
  SCRIPT jpk_arkusz.txt
  SHEETS @DIR@/hyk_script_jpk_arkusz-eksport/Arkusz_*.xlsx
  EXPECT "> press ?ExportToExcel"
         "--- system log: Generacja pliku Excel Jednolity Plik Kontrolny JPK_V7M"
         "[I] Zapisano arkusz: @DIR@/"
         "> close"
         "arkusz Arkusz_*.xlsx: 0\n"
         ": 9 | 1438\n"
         ": 14 | 5252498634\n"
  UNEXPECTED "[8090]" "[E]")
