# A register whose definition marks it archived (character 11 of its second name "1") is offered in
# the register drop list only while "Archiwalne" is on; the other registers stay as they were.
hyk_script_test(hyk_script_rejestrvat_archiwalne
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_archiwalne.txt
  ARGS 0 0 0
  BEFORE sql "UPDATE HYK.Nazwy SET NAZ_Nazwa1 = 'WEWN      1' WHERE NAZ_GIDTyp = 576 AND NAZ_Nazwa = 'WEWN'"
  EXPECT "?Rejestr droplist = <-Z-> (<-Z-> | ZAKUP | <-S-> | SPRZ)\n"
         "> press ?bPokazArchiwalne"
         "?Rejestr droplist = <-Z-> (<-Z-> | ZAKUP | <-S-> | SPRZ | WEWN)\n"
         "> press ?bPokazArchiwalne"
         "?Rejestr droplist = <-Z-> (<-Z-> | ZAKUP | <-S-> | SPRZ)\n"
         "> close"
  UNEXPECTED "hyk:")
