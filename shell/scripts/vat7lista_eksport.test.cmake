# The list's XML export of an accepted VAT-7 (20) of the sample writes the file.
hyk_script_test(hyk_script_vat7lista_eksport
  EXPORT VAT7LISTA
  SCRIPT vat7lista_eksport.txt
  EXPECT "3: [~check020.ico] VAT-7 | 2026.07 | 18.08.2026 | Zaakceptowana | 20"
         "? file \"Plik eksportu\""
         "Eksportowanie dokumentu VAT7 na miesiac 7 roku 2026 o numerze: 9002"
         "[I] Zapisano plik: "
         "vat7lista_eksport.xml"
  UNEXPECTED "[E]")
