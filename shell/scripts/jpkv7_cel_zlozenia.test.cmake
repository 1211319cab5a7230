# The purpose option of a JPK_V7 follows its correction state: a file moved into a month with an
# accepted filing is stored as a correction, and the user can choose neither "korekta" nor, while
# an accepted filing exists, "złożenie".
hyk_script_test(hyk_script_jpkv7_cel_zlozenia
  EXPORT PONLISTAJPK
  SCRIPT jpkv7_cel_zlozenia.txt
  ARGS 0
  AFTER sql "SELECT 'plik', PON_Rok, PON_Miesiac, PON_Korekta FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_GIDNumer <> 9030"
  EXPECT "> type ?PON:Miesiac 11"
         "?lUzgodnijVAT7 option = 1"
         "\"złożenie\" (disabled)"
         "\"korekta\" (disabled)"
         "> press ?Cli_Zapisz"
         "plik	2026	11	1"
  UNEXPECTED "?KopiujDefinicje"
             "[E]")
hyk_script_test(hyk_script_jpkv7_cel_zlozenia_wybor
  EXPORT PONLISTAJPK
  SCRIPT jpkv7_cel_zlozenia_wybor.txt
  ARGS 0
  RC 1
  AFTER sql "SELECT 'pliki', count(*) FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Korekta = 0"
  EXPECT "?lUzgodnijVAT7:0 is disabled"
         "pliki	1")
