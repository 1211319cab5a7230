# A purchase with half its VAT deductible (a car's fuel, 1000.00 net at 23 %, 115.00 of its 230.00
# deductible) entered as docs/import.md says: two records of one document (field 1 501), the
# deductible half with bit 0x01 of field 11 and the other without it, each 500.00 / 115.00, field
# 40 the whole gross in both: one document of two lines (deducted and not), paid once, with no
# warning of its amounts. The same purchase as one record with a VAT of 115.00 is warned of by its
# line: the VAT is not its rate's share of the net.
hyk_script_test(hyk_script_import_pol_odliczenia
  EXPORT LISTAREJESTRVAT
  SCRIPT import_pol_odliczenia.txt
  RUN_IN ${CMAKE_SOURCE_DIR}
  NEWDB init
  ARGS 0 0 0
  AFTER sql "SELECT 'linia ' || N.TRN_DokumentObcy || ' ' || printf('%.2f', V.TRV_NettoR + V.TRV_NettoP) || ' ' || printf('%.2f', V.TRV_VatR + V.TRV_VatP) || ' odliczenie ' || V.TRV_OdliczeniaVat || ' flaga ' || V.TRV_FlagaVat FROM HYK.TraNag N JOIN HYK.TraVat V ON V.TRV_GIDTyp = N.TRN_GIDTyp AND V.TRV_GIDNumer = N.TRN_GIDNumer UNION ALL SELECT 'platnosc ' || N.TRN_DokumentObcy || ' ' || printf('%.2f', P.TRP_Kwota) FROM HYK.TraNag N JOIN HYK.TraPlat P ON P.TRP_GIDTyp = N.TRN_GIDTyp AND P.TRP_GIDNumer = N.TRN_GIDNumer ORDER BY 1"
  EXPECT "[I] Zaimportowano: FZ-1/10/2026"
         "[I] Zaimportowano: FZ-2/10/2026"
         "[W] Wiersz 3: dokument PAL 2/10/2026, BRV:NNETTO_1: VAT 115.00 nie jest VAT-em stawki 23% od netto 1000.00 (230.00); sprawdź kwoty"
         "Zaimportowano dokumentów: 2. Pominięto rekordów: 0."
         "Pozycji zakupu bez odliczenia VAT: 1 "
         "linia PAL 1/10/2026 500.00 115.00 odliczenie 1 flaga 1"
         "linia PAL 1/10/2026 500.00 115.00 odliczenie 2 flaga 1"
         "linia PAL 2/10/2026 1000.00 115.00 odliczenie 1 flaga 1"
         "platnosc PAL 1/10/2026 1230.00"
         "platnosc PAL 2/10/2026 1115.00"
  UNEXPECTED "[E]" "Wiersz 1: dokument PAL 1/10/2026" "Wiersz 2:")
