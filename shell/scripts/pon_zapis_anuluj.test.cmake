# Save and cancel of the declaration editor. A pinned window, once a new declaration is saved,
# prepares the next one in the same window; closing it then deletes only that unsaved row.
hyk_script_test(hyk_script_pon_przypiety_nowy
  EXPORT PONLISTA
  SCRIPT pon_przypiety_nowy.txt
  ARGS 0
  AFTER sql "SELECT 'deklaracje', count(*), max(PON_Numer) FROM HYK.PodNag WHERE PON_DPNID = 1"
  EXPECT "> press ?Cli_Zapisz"
         "== Deklaracja DEMO-VAT/2/"
         "> close"
         "== Deklaracje podatkowe [PonLista] =="
         "DEMO-VAT/1/"
         "deklaracje	1	1"
  UNEXPECTED "[E]")
# After something was written at once (here a status change), a change of the header cannot be
# cancelled: the close shows the standard warning 102 and the window stays for its save.
hyk_script_test(hyk_script_pon_anuluj_po_statusie
  EXPORT PONLISTA
  SCRIPT pon_anuluj_po_statusie.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status) VALUES (7691, 1, 9500, 700, 1, 1, 2026, 12, 1, 0)"
  AFTER sql "SELECT 'deklaracja', PON_Status, PON_Uwagi FROM HYK.PodNag WHERE PON_GIDNumer = 9500"
  EXPECT "> type ?PON:Uwagi po akceptacji"
         "> close"
         "! [102]"
         "> press ?Cli_Zapisz"
         "deklaracja	1	po akceptacji"
  UNEXPECTED "[1213]"
             "[E]")
