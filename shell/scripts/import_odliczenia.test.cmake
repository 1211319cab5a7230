# A purchase imported without bit 0x01 or 0x02 of field 11 is taken as not deductible, and the
# import's log says how many of its lines were (three: two of one purchase, one whose field holds
# only 0x40; not the sale's, nor those of the deductible and the conditional purchase); the lines
# stored with the deduction each was given.
hyk_script_test(hyk_script_import_odliczenia
  EXPORT LISTAREJESTRVAT
  SCRIPT import_odliczenia.txt
  ARGS 0 0 0
  AFTER sql "SELECT N.TRN_DokumentObcy || ': ' || (SELECT group_concat(V.TRV_OdliczeniaVat, ' ') FROM (SELECT * FROM HYK.TraVat V2 WHERE V2.TRV_GIDTyp = N.TRN_GIDTyp AND V2.TRV_GIDNumer = N.TRN_GIDNumer ORDER BY V2.TRV_GIDLp) V) FROM HYK.TraNag N WHERE N.TRN_DokumentObcy LIKE '%/ODL' AND N.TRN_VatTyp = 1 ORDER BY N.TRN_DokumentObcy"
  EXPECT "Zaimportowano dokumentów: 5. Pominięto rekordów: 0."
         "[W] Pozycji zakupu bez odliczenia VAT: 3 (pole 11 BRV:LODLICZENIA bez bitu 0x01 odliczenie ani 0x02 odliczenie warunkowe)."
         "FV 1/ODL: 2 2"
         "FV 2/ODL: 1"
         "FV 3/ODL: 3"
         "FV 4/ODL: 2"
  UNEXPECTED "[E]"
             "[8090]")
