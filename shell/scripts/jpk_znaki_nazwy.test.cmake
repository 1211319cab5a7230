# The JPK_V7M 9030 with a contractor name the file cannot carry as it stands. A name of 300
# characters (the schema allows 256) fails the schema check, which names the element and both
# lengths: the file is not put under the name, neither when there was none nor over an earlier
# file (which stays), and nothing is left behind. U+FFFF, U+FFFE and a control character are
# dropped with a warning naming the element and the count, and the file is well-formed and valid;
# so are a tab, a line feed and a carriage return (removed, not replaced by blanks).
hyk_script_test(hyk_jpk_znaki_nazwy
  RUNNER jpk_znaki_nazwy.sh
  ARGS @EXPECT@ @UNEXPECTED@
       "dlugi|replace(hex(zeroblob(300)), '00', 'N')"
       "znaki|'El' || char(1) || 'tech' || char(65535) || char(65534) || ' Sp. z o.o.'"
       "dlugi po pliku|replace(hex(zeroblob(300)), '00', 'N')"
       "odstepy|'A' || char(9) || 'B' || char(10) || 'C' || char(13) || 'D'"
  EXPECT "== dlugi =="
         "NazwaKontrahenta': [facet 'maxLength'] The value has a length of '300'"
         "this exceeds the allowed maximum length of '256'."
         "jpk.xml nie został zapisany: nie przeszedł walidacji."
         "result: 1"
         "pliki: []"
         "== znaki =="
         "    [W] Element NazwaKontrahenta: usunięto znaki niedozwolone w pliku XML (3)."
         "result: 0"
         "pliki: [jpk.xml]"
         "dobrze zbudowany: tak"
         "zgodny ze schematem: tak"
         "nazwa: <NazwaKontrahenta>Eltech Sp. z o.o."
         "== dlugi po pliku =="
         "exceeds the allowed maximum length of '256'."
         "result: 1"
         "pliki: [jpk.xml]"
         "dobrze zbudowany: tak"
         "zgodny ze schematem: tak"
         "nazwa: <NazwaKontrahenta>Eltech Sp. z o.o."
         "== odstepy =="
         "    [W] Element NazwaKontrahenta: usunięto znaki niedozwolone w pliku XML (3)."
         "result: 0"
         "dobrze zbudowany: tak"
         "nazwa: <NazwaKontrahenta>ABCD"
  UNEXPECTED "out of allowed range" "dobrze zbudowany: nie" "zgodny ze schematem: nie")
