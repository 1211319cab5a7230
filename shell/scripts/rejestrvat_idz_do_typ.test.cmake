# "Idź do" looks for the document type chosen in the locator's type list, the list of the
# register's side (sales here, on the invoice FS until another is chosen): number 1 of July 2026 as
# FSK reaches FSK-1/07/2026, never the internal invoice FW-1/07/2026 of the same number and month;
# as an a-vista FW, which July has none of, it finds nothing. Each entry is a type named as the
# register names it (the host's symbol, or the document-type filter's FWZ, FKZ, FWS, FKS, RS,
# RSK); a type named nowhere in the register, which none of its registers holds, is left out.
hyk_script_test(hyk_script_rejestrvat_idz_do_typ
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_idz_do_typ.txt
  ARGS 0 0 0
  EXPECT "?Lok::Typ droplist = FZ ((A)FZ | (A)FZK | (ZD)FZ | (ZD)FZK | FKZ | FWZ | FZ | FZK | SAD)"
         "> select ?Rejestr 3"
         "?Lok::Typ droplist = FS ((A)FS | (A)FSK | (A)FW | (A)FWK | (ZD)FS | (ZD)FSK | FKS | FS | FSK | FW | FWK | FWS | RS | RSK)"
         "> select ?Lok::Typ 9"
         "?Lok::Typ droplist = FSK ("
         "> press ?IdzDo"
         "?BrowseQueue list 6 rows, row 3 selected"
         "> 3: [~check020.ico] 0 | 3 | SPRZ | 10.07.2026 | Nieistotne | 10.07.2026 | 10.07.2026 |  | FSK-1/07/2026"
         "52 ?VATMiesiac spin = 07"
         "> select ?Lok::Typ 3"
         "?Lok::Typ droplist = (A)FW ("
         "> press ?IdzDo"
         "[1002] Nieoczekiwana wartość: Nie znaleziono dokumentu"
         "> close"
  UNEXPECTED "> 5: [~check020.ico] 0 | 1 | WEWN | 03.07.2026"
             "hyk:")
