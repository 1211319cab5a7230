# Locking the save of a VAT-ZD (2) notification over an unsaved edit drops the edit: the stored
# date shows again, the save button is disabled, and the window closes without asking; nothing is
# written.
hyk_script_test(hyk_script_vatzd_blokada_zmian
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_blokada_zmian.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_DataNaDzien = CAST(julianday('2026-11-05') - julianday('1800-12-28') AS INTEGER) WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  AFTER sql "SELECT 'na dzien ' || group_concat(date('1800-12-28', '+' || PON_DataNaDzien || ' days')) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "?PON:DataNaDzien spin = 05-11-2026"
         "> type ?PON:DataNaDzien 20-11-2026"
         "> set ?ReadOnlyMode on"
         "?PON:DataNaDzien spin = 05-11-2026"
         "?Cli_Zapisz button \"\" (disabled)  \"Zapisz zmiany\""
         "?ReadOnlyMode check \"\" [x]  \"Pozwól na zapis zmian\""
         "== Deklaracje [VAT7Lista_Nowa_VAT7Kor] =="
         "na dzien 2026-11-05"
  UNEXPECTED "[102]"
             "[1213]"
             "[8090]"
             "[E]")
