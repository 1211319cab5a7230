# The register list's headers follow what its columns hold: in purchases the date is the deduction
# right and the second date the receipt, in sales the tax obligation and the sale date.
hyk_script_test(hyk_script_rejestrvat_naglowki
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_naglowki.txt
  ARGS 0 0 0
  EXPECT "> type ?VATMiesiac 9"
         "| Numer | Rejestr | prawa do odlicz. | Kategoria daty O.P. | Data wyst./odpraw. | Data wpływu | Termin"
         "> select ?Rejestr 3"
         "| Numer | Rejestr | obowiązku podat. | Kategoria daty O.P. | Data wyst./odpraw. | Data sprzedaży | Termin"
         "> select ?CurrentTab 2"
         "| Numer | Rejestr | obowiązku podat. | Kategoria daty O.P. | Data wyst./odpraw. | Data sprzedaży | Termin"
         "> close")
