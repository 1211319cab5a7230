# The JPK file list's ribbon tab shows "Rejestry VAT" and the two bad-debt relief items (each a
# drop-down of its button's menu) and mirrors their buttons: enabled on a JPK_V7 file, disabled
# on a kind without one; the sales relief's "Do skorygowania" opens that view of the sales
# register on the file's month. The general list's tab has none of these items.
hyk_script_test(hyk_script_ponlista_wstega_jpk
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT ponlista_wstega_jpk.txt
  # after a session that switched the shared month filter off: the script switches it on
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/przelaczniki_przygotuj.txt VAT7LISTA
  EXPECT "JPK_V7M/1/11/2026 | "
         "ribbon Ogólne: \"Dekret wynikowy\" (disabled)\n"
         "ribbon Ogólne: \"Rejestry VAT\"\n"
         "ribbon Ogólne: \"Ulga za \"\"złe długi\"\"\" drop-down\n"
         "ribbon Ogólne: \"Ulga za \"\"złe długi\"\"\" drop-down\n"
         "ribbon Ogólne: \"Pomoc\""
         "> select ?sSymbol 2"
         "ribbon Ogólne: \"Rejestry VAT\" (disabled)\n"
         "ribbon Ogólne: \"Ulga za \"\"złe długi\"\"\" drop-down (disabled)\n"
         "ribbon Ogólne: \"Ulga za \"\"złe długi\"\"\" drop-down (disabled)\n"
         "> select ?sSymbol 3"
         "> press Ulga za \"\"złe długi\"\""
         "1 Do skorygowania \"Do skorygowania        \""
         "2 Skorygowane \"Skorygowane        \""
         "3 ZD'FS/ZD'FSK \"ZD'FS/ZD'FSK        \""
         "== Rejestr VAT   [<-S->]   Wszystkie rejestry sprzedaży [ListaRejestrVAT] =="
         "?LOK::Miesiac spin = 11"
         "FS-22/08/2026"
  UNEXPECTED "\"Rejestry VAT\" (hidden)" "długi\"\"\" drop-down (hidden)" "[E]" "hyk:")
hyk_script_test(hyk_script_ponlista_wstega_ogolna
  EXPORT PONLISTA ARGS 0
  EXPECT "== Deklaracje podatkowe [PonLista] =="
         "ribbon Ogólne: \"Dekret wynikowy\" (disabled)\n"
         "ribbon Ogólne: \"Pomoc\""
  UNEXPECTED "Rejestry VAT" "złe długi" "[E]")
