# A folder answered to the PIT export's file dialog is refused there, once (904, without an error
# code), and nothing is written: a new company's PIT-4R, accepted, exported from the list into the
# test's own folder.
hyk_script_test(hyk_script_eksport_pit_folder
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol PIT-4R\\ntype ?lRok 2026\\npress ?PopupButton\\npress ?Cli_Zapisz"
       "sql|UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_TypPodatku = 207"
       "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol PIT-4R\\ntype ?lRok 2026\\nselect ?List 1\\npress ?ButtonExportToXML\\nanswer @DIR@\\nclose"
  EXPECT "> answer @DIR@"
         "! [904] Nieprawidłowa nazwa pliku: @DIR@ to nie jest nazwa pliku"
  UNEXPECTED "Błąd zapisu pliku" "-2147024809" "nie został zapisany" "[E]" "hyk:")
