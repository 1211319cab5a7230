# A close taken back ("Anuluj" to "save changes?") leaves the window whole: its ribbon keeps its
# tab and the save that follows stores (the VAT-7 family's shared window used to take its ribbon tab
# down on such a close, so "Pomoc" was gone). Every VAT-7, VAT-7K and VAT-7D version the sample
# stores in "Bufor"; the runner names the windows it leaves out.
hyk_script_test(hyk_script_zamkniecie_cofniete
  RUNNER zamkniecie_cofniete.sh
  ARGS "2768,7696,7712"
  TIMEOUT 900)
