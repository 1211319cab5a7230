# A definition is found by its symbol: one saved without it is refused (the focus on the symbol),
# so that no blank definition is stored and a new definition's proposed version is 1 whatever was
# saved before. The saved definitions read back.
hyk_script_test(hyk_script_projektant_nowa_definicja
  EXPORT DPNLISTA
  SCRIPT projektant_nowa_definicja.txt
  AFTER sql "SELECT 'definicje ' || group_concat('[' || DPN_Symbol || '] ' || DPN_Wersja, ', ') FROM HYK.DefPodNag WHERE DPN_ID > 613"
  EXPECT "> press ?Cli_Zapisz"
         "! [2861] Podaj symbol deklaracji."
         "focus: ?DPN:Symbol"
         "> press ?Insert"
         "?DPN:Wersja spin = 1"
         "definicje [NOWA] 1"
  UNEXPECTED "[E]" "the script stops")
