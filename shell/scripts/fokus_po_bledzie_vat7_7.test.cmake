# VAT-7 (7), the sample's declaration of March 2004: a save whose header write fails (a unique index
# of the test turns the changed header away) is told by message 1012, stores nothing and keeps the
# window, which puts the user back on box 1, the box it opens on, and not on the save button.
hyk_script_test(hyk_script_fokus_po_bledzie_vat7_7
  EXPORT VAT_7_7
  ARGS --podnag 9085 --request 2 2004 3
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status, PON_LicznikZmian) SELECT 9999, PON_GIDFirma, 99999, 9, 1990, 1, 0, 1, 0, 1 FROM HYK.PodNag WHERE PON_GIDNumer = 9085"
      && sql "CREATE UNIQUE INDEX HYK.awaria_naglowka ON PodNag (PON_GIDFirma) WHERE PON_GIDNumer IN (9085, 99999) AND PON_LicznikZmian > 0"
  SCRIPT fokus_po_bledzie_vat7_7.txt
  AFTER sql "SELECT 'urzad ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9085 AND POE_GIDLp = 5"
  EXPECT "> press ?Cli_Zapisz" "! [1012]" "focus: ?VAT7:Tekst_1" "urzad Urząd Skarbowy Warszawa-Śródmieście"
  UNEXPECTED "focus: ?Cli_Zapisz" "hyk:")
