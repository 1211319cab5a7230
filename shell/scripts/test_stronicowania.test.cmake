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
# The test window opens where and as large as the operator left it: the place saved for its
# procedure is put back at opening and saved again at the close; with none saved, the close saves
# the place it opened in.
set(operator "ifnull((SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'OperatorNumer'), 1)")
set(klucz "'ERP VT' || char(92) || 'Test_StronicowanyQueueBrowse'")
foreach(przypadek IN ITEMS "zapisana|40,30,1500,1100,0|pozycja 40,30,1500,1100," "nowa||pozycja 0,0,")
  hyk_case("${przypadek}" nazwa zapisana oczekiwana)
  set(przed ${diagnostyka})
  if(zapisana)
    list(APPEND przed && sql "INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, USU_Wartosc) SELECT ifnull(max(USU_ID), 0) + 1, ${operator}, ${klucz}, 'WindowPos', '${zapisana}' FROM HYK.UstawieniaUzytkownika")
  endif()
  hyk_script_test(hyk_script_test_stronicowania_pozycja_${nazwa}
    EXPORT LISTAREJESTRVAT
    SCRIPT test_stronicowania_pozycja.txt
    ARGS 0 0 0
    BEFORE ${przed}
    AFTER sql "SELECT 'pozycja ' || USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_Klucz = ${klucz} AND USU_Nazwa = 'WindowPos'"
    EXPECT "== Test Stronicowania [Test_StronicowanyQueueBrowse] ==" "${oczekiwana}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
