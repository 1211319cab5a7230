# "Wyślij do MF" of an accepted PIT-4R sends the file its export wrote, byte for byte apart from the
# signature, the root's schema attributes included (a file without a namespace names its schema
# only there); after its receipt (status 200) the editor shows the sending's status, reference and
# dates, offers no "Bufor", and its boxes and "Przelicz" stay locked even in "Bufor" while the
# office holds it (wysylanie_pit_plik.sh).
hyk_script_test(hyk_wysylanie_pit_plik
  RUNNER wysylanie_pit_plik.sh
  GATEWAY --store ${CMAKE_BINARY_DIR}/tests/hyk_wysylanie_pit_plik/odebrane
  ARGS @EXPECT@ @UNEXPECTED@ @GATEWAY@ ${CMAKE_BINARY_DIR}/tests/hyk_wysylanie_pit_plik/odebrane
  EXPECT "== wysylka ==" "wysłany tekst = plik eksportu: tak"
         "<Deklaracja xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"http://e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/PIT/PIT-4R(3)_v1-0.xsd\">"
         "== edytor ==" "?sStatus droplist = Zaakceptowana (Zaakceptowana | Zatwierdzona)"
         "?sUPOStatus string = Wysłano/odebrano UPO" "?sUPONrRef string = " "?sUPODataRejestracji string = 20"
         "?sUPODataPotwierdzenia string = 20"
         "== bufor ==" "?sStatus droplist = Bufor" "?sUPOStatus string = Wysłano/odebrano UPO"
         "?PrzeliczButton button \"Przelicz\" (disabled)" "?p19 spin = 1000.00 (disabled)"
  UNEXPECTED "[E]" "hyk:" "Nie dotyczy" "wysłany tekst = plik eksportu: nie")
