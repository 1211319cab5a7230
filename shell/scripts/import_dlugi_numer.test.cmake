# A document number longer than its field (40 characters) is refused with its line and counted
# apart, never cut: the two purchases numbered alike up to character 40 are both refused (cut,
# the first was stored under the shortened number and the second skipped as already in the
# register, its VAT lost), while a number of exactly 40 characters followed by blanks is stored
# whole. Read back: the documents stored under the common beginning, with their VAT lines.
hyk_script_test(hyk_script_import_dlugi_numer
  EXPORT LISTAREJESTRVAT
  SCRIPT import_dlugi_numer.txt
  ARGS 0 0 0
  AFTER sql "SELECT 'zapisany [' || N.TRN_DokumentObcy || '] ' || length(N.TRN_DokumentObcy) || ' ' || (SELECT group_concat(printf('%.2f/%.2f', V.TRV_NettoP + V.TRV_NettoR, V.TRV_VatP + V.TRV_VatR), ' ') FROM (SELECT * FROM HYK.TraVat V2 WHERE V2.TRV_GIDTyp = N.TRN_GIDTyp AND V2.TRV_GIDNumer = N.TRN_GIDNumer ORDER BY V2.TRV_NettoP + V2.TRV_NettoR) V) FROM HYK.TraNag N WHERE N.TRN_DokumentObcy LIKE 'FV/2026/10/0000%' UNION ALL SELECT 'dokumentów ' || count(*) FROM HYK.TraNag WHERE TRN_DokumentObcy LIKE 'FV/2026/10/0000%'"
  EXPECT "[E] Wiersz 1: pole BRV:SDOKUMENT: numer dokumentu \"FV/2026/10/000000000000000000000000000000/ODDZIAL-A\" ma 51 znaków, a pole mieści 40; numeru się nie skraca; rekord pominięty."
         "[E] Wiersz 2: pole BRV:SDOKUMENT: numer dokumentu \"FV/2026/10/000000000000000000000000000000/ODDZIAL-B\" ma 51 znaków"
         "Zaimportowano: FZ-"
         "Zaimportowano dokumentów: 1. Pominięto rekordów: 2. Pominięto dokumentów już zapisanych w rejestrze: 0."
         "[E] Pominięto rekordów z numerem dokumentu dłuższym niż 40 znaków (pole 6 BRV:SDOKUMENT): 2."
         "zapisany [FV/2026/10/00000000000000000000000000000] 40 0.01/0.00 100.00/23.00"
         "dokumentów 1"
  UNEXPECTED "jest już w rejestrze"
             "[8090]")
