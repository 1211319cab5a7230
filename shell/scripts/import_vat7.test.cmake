# The sample file imported through the register window's button on a company with nothing else
# in its register, then the VAT-7 (20) of its month computed: the ordinary 23 % and 8 % sale lands
# in the domestic boxes (net and tax), the exempt line in its own, and the tax due is their sum.
hyk_script_test(hyk_script_import_vat7
  EXPORT VAT7LISTA
  SCRIPT import_vat7.txt
  NEWDB init
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/import_rejestru.txt" LISTAREJESTRVAT 0 0 0
  AFTER sql "SELECT 'zrodlowa ' || count(*) FROM HYK.TraVat WHERE TRV_Zrodlowa <> 0"
  EXPECT "?PON:Miesiac spin = 10"
         "> select ?CurrentTab 2"
         "?VAT7:Tekst_4 spin = 10"
         "?VAT7:Liczba_58 spin = 61.00"
         "?VAT7:Liczba_63 spin = 400.00"
         "?VAT7:Liczba_64 spin = 32.00"
         "?VAT7:Liczba_65 spin = 500.00"
         "?VAT7:Liczba_66 spin = 115.00"
         "zrodlowa 0"
  UNEXPECTED "[8090]"
             "[E]")
