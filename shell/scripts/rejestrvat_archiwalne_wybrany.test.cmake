# An archived register that is the chosen one when "Archiwalne" is turned off gives way to the
# all-register marker of its side ("<-S->" for a sales register), in the drop list and the title.
hyk_script_test(hyk_script_rejestrvat_archiwalne_wybrany
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_archiwalne_wybrany.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.Nazwy SET NAZ_Nazwa1 = 'WEWN      1' WHERE NAZ_GIDTyp = 576 AND NAZ_Nazwa = 'WEWN'"
  EXPECT "> select ?Rejestr 5"
         "?Rejestr droplist = WEWN (<-Z-> | ZAKUP | <-S-> | SPRZ | WEWN)\n"
         "> press ?bPokazArchiwalne"
         "== Rejestr VAT   [<-S->]"
         "?Rejestr droplist = <-S-> (<-Z-> | ZAKUP | <-S-> | SPRZ)\n"
         "> close"
  UNEXPECTED "hyk:")
