# The register window opens on the month being filed, as the declaration lists do: on 3 January
# December of the year before, so December's documents imported with no period typed fall in the
# window's month (listed after the import) and the import warns of none. Read back: their VAT
# periods.
hyk_script_test(hyk_script_rejestr_okres_skladany
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestr_okres_skladany.txt
  ARGS 0 0 0
  NEWDB init
  DAY 2027-01-03
  AFTER sql "SELECT 'okres ' || TRN_DokumentObcy || ' ' || TRN_VatRok || '/' || TRN_VatMiesiac FROM HYK.TraNag ORDER BY TRN_DokumentObcy"
  EXPECT "51 ?VATRok spin = 2026"
         "52 ?VATMiesiac spin = 12"
         "Zaimportowano dokumentów: 2. Pominięto rekordów: 0."
         "| FZ-1/12/2026 | FZ 7/12/2026 | DOSTAWCA |"
         "okres FS 31/12 2026/12"
         "okres FZ 7/12/2026 2026/12"
  UNEXPECTED "spoza okresu okna rejestru"
             "[E]")
