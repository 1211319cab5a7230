# Box 42 (the surplus carried from the previous declaration, item 29) is open for typing where no
# declaration of the previous period exists (VAT-7 (20) 9009 of 11/2026: none of 10/2026). "Przelicz"
# looks for that declaration again and, finding none, sets the box to 0: the form says so, naming the
# typed amount, and the save stores the 0 it shows.
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_pole_42_przelicz.txt
     "select ?CurrentTab 3\ntype ?VAT7:Liczba_29 500\npress ?PrzeliczButton\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_pole_42_przelicz
  EXPORT VAT_7
  ARGS --podnag 9009 --request 2
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_pole_42_przelicz.txt
  AFTER sql "SELECT 'zapisane 29=' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 29)"
  EXPECT "> press ?PrzeliczButton"
         "! [2861] Nie znaleziono deklaracji za poprzedni okres: kwotę nadwyżki z poprzedniej deklaracji (500) ustawiono na 0. Wpisz ją ponownie, jeżeli ją przenosisz."
         "zapisane 29=0.00")
