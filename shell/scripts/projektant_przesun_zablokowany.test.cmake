# With the definition's save locked a move of a field is a write the lock refuses: the designer
# says so (for the button and for Ctrl+Up alike) instead of doing nothing in silence, the stored
# order stays, and once unlocked the same move is made and saved.
hyk_script_test(hyk_script_projektant_przesun_zablokowany
  EXPORT DPNLISTA
  SCRIPT projektant_przesun_zablokowany.txt
  AFTER sql "SELECT 'pole ' || DPE_Numer || ' lp ' || DPE_Lp FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_Numer IN (16, 17) ORDER BY DPE_Numer"
  EXPECT "> press ?GoraButton"
         "! [2861] Zapis zmian definicji jest zablokowany: kolejność pól zmienisz po odblokowaniu zapisu (przycisk \"Pozwól na zapis zmian\")."
         "> key ?List Ctrl+Up"
         "! [2861] Zapis zmian definicji jest zablokowany"
         "> press ?ReadOnlyMode"
         "> press ?GoraButton"
         "> press ?Cli_Zapisz"
         "pole 16 lp 9"
         "pole 17 lp 8")
