# The summaries tab opens on the VAT-27 grouping the company files: a company of the plain forms
# (the sample, as `init` makes it) on "jednej karty kontrahenta", where its filed VAT-27 (2) and
# its correction are listed and "Informacja VAT-27 (2)" is offered; a company of the grouped forms
# (VAT27Grupowana 1) on "wielu kart kontrahenta", where its grouped VAT-27s are. Each case:
# name|setting|the option shown|what the list shows
foreach(przypadek IN ITEMS
    "zwykle|0|jednej karty kontrahenta|?List list 2 rows"
    "grupowane|1|wielu kart kontrahenta|?List list 0 rows")
  hyk_case("${przypadek}" nazwa grupowana opcja lista)
  hyk_script_test(hyk_script_vat27_lista_grupowanie_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT vat27_lista_grupowanie.txt
    BEFORE sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${grupowana}' WHERE USU_Nazwa = 'VAT27Grupowana'"
    EXPECT "> select ?CurrentTab 2"
           "${lista}"
           "?sVAT27OpcjeGrupowania droplist = ${opcja} (wielu kart kontrahenta | jednej karty kontrahenta | dowolne)"
    UNEXPECTED "[E]" "hyk:")
endforeach()
