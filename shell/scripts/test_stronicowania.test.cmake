# The paging test window's list keeps the user's column layout (list 274, one variant) and opens
# with it.
set(diagnostyka sql "UPDATE UstawieniaUzytkownika SET USU_Wartosc = '1' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'TrybDiagnostyczny'")
hyk_script_test(hyk_script_test_stronicowania_uklad
  EXPORT LISTAREJESTRVAT
  SCRIPT test_stronicowania_uklad.txt
  ARGS 0 0 0
  BEFORE ${diagnostyka}
  AFTER sql "SELECT 'uklad ' || FOL_OpeNumer || ' ' || FOL_Aplikacja || ' ' || FOL_Klucz || ' ' || FOL_ListaNr || ' ' || (instr(FOL_Format, '~int1~') > 0) FROM HYK.FormatyList"
  EXPECT "== Test Stronicowania [Test_StronicowanyQueueBrowse] =="
         "> click ?BrowseQueue 0 1 right"
         "Zapisz układ kolumn"
         "uklad 1 ERP VT Test_StronicowanyQueueBrowse:1 274 1")
hyk_script_test(hyk_script_test_stronicowania_uklad_zapisany
  EXPORT LISTAREJESTRVAT
  SCRIPT test_stronicowania_uklad_zapisany.txt
  ARGS 0 0 0
  BEFORE ${diagnostyka}
      && sql "INSERT INTO FormatyList (FOL_ID, FOL_OpeNumer, FOL_Aplikacja, FOL_Klucz, FOL_ListaNr, FOL_Format) VALUES (1, 1, 'ERP VT', 'Test_StronicowanyQueueBrowse:1', 274, '60R(2)|M~id~@N-14_@*60R(2)|M~liczba1~@N-14_@*60R(2)|M~int2~@N-14_@*80L(2)|M~text1~@s20@*80L(2)|M~text2~@s20@*40R(2)|M~Max~@n-14@*40R(2)|M~Strona ID~@n-14@*')"
  EXPECT "== Test Stronicowania [Test_StronicowanyQueueBrowse] =="
         "4 ?BrowseQueue list 0 rows\n      id | liczba1 | int2 | text1 | text2 | Max | Strona ID\n")
