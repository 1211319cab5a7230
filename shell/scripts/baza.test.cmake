# Only `demo` and `init` make a database; any other command needs an existing one. A database of
# the program's own schema that lost a table is refused.
hyk_script_test(hyk_script_brak_bazy
  EXPORT sql
  NEWDB none
  RC 1
  ARGS "select count(*) from HYK.PodNag"
  EXPECT "hyk: no database @DB@"
         " `hyk --db @DB@ demo` creates a sample one")
hyk_script_test(hyk_script_demo_tworzy
  EXPORT demo
  NEWDB none
  EXPECT "Created the sample database"
         "VAT register by declaration month and side (1 purchases, 2 sales) of 2026")
hyk_script_test(hyk_script_demo_brak_folderu
  EXPORT demo
  NEWDB none
  RC 1
  EXPECT "hyk: cannot open the database"
  UNEXPECTED "Created"
  DB no-such-folder/demo.db)
hyk_script_test(hyk_script_init
  EXPORT init
  NEWDB none
  EXPECT "Created the database")
# Databases made by `demo` and `init` are their owner's alone, and the demo's stored payroll
# password has its key outside the database.
hyk_script_test(hyk_demo_prywatna
  EXPORT sql
  MODE 600
  ARGS "select 'passwords ' || (select count(*) from HYK.DTSZmienne where DZM_NazwaParametru = 'SourcePWD' and DZM_WartoscParametru <> '') || ', keys ' || (select count(*) from HYK.UstawieniaUzytkownika where USU_Nazwa = 'KluczDTS')"
  EXPECT "passwords 1, keys 0")
hyk_script_test(hyk_script_init_prywatna
  EXPORT sql
  NEWDB init
  MODE 600
  ARGS "select 'company ' || count(*) from HYK.Firma"
  EXPECT "company 1")
hyk_script_test(hyk_script_init_firma
  EXPORT sql
  NEWDB init
  ARGS "select 'documents ' || (select count(*) from HYK.TraNag) || ', declarations ' || (select count(*) from HYK.PodNag) || ', company ' || (select count(*) from HYK.Firma)"
  EXPECT "documents 0, declarations 0, company 1")
hyk_script_test(hyk_script_init_istniejaca
  EXPORT init
  RC 1
  EXPECT "exists already")
hyk_script_test(hyk_script_brak_tabeli
  EXPORT VAT7LISTA
  RC 1
  BEFORE sql "drop table HYK.PodNag"
  EXPECT "is damaged: its table PodNag is missing"
  UNEXPECTED "Deklaracje")
# A lost unique index is made again when the database opens: the row it keeps from repeating is
# refused.
hyk_script_test(hyk_script_brak_indeksu
  EXPORT sql
  RC 1
  ARGS "INSERT INTO HYK.PodNag SELECT * FROM HYK.PodNag WHERE PON_GIDNumer = (SELECT MIN(PON_GIDNumer) FROM HYK.PodNag)"
  BEFORE sql "DROP INDEX HYK.PON_PrimaryNoType" && sql "DROP INDEX HYK.PON_Primary"
  AFTER sql "SELECT 'wiersze ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = (SELECT MIN(PON_GIDNumer) FROM HYK.PodNag)) || ', indeksy ' || group_concat(name, ' ') FROM (SELECT name FROM HYK.sqlite_master WHERE name IN ('PON_Primary', 'PON_PrimaryNoType') ORDER BY name)"
  EXPECT "wiersze 1, indeksy PON_Primary PON_PrimaryNoType"
         "UNIQUE constraint failed: PodNag.")
