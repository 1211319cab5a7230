# A database whose file is not writable is read, not written: a query and the declaration list work
# and say it is open read-only, a change is refused.
hyk_script_test(hyk_script_tylko_odczyt
  EXPORT sql
  READONLY
  ARGS "select 'june ' || count(*) from HYK.PodNag where PON_Rok=2026 and PON_Miesiac=6"
  EXPECT "june 2"
         "opened read-only")
hyk_script_test(hyk_script_tylko_odczyt_lista
  EXPORT VAT7LISTA
  SCRIPT tylko_odczyt.txt
  READONLY
  EXPECT "Deklaracje"
         "> key ?List End"
         "VAT-7D | 2016 III | "
         "| Zaakceptowana | 8"
         "opened read-only"
  UNEXPECTED "attempt to write"
             "its file is not writable")
hyk_script_test(hyk_script_tylko_odczyt_zapis
  EXPORT sql
  READONLY
  RC 1
  ARGS "delete from HYK.PodNag"
  EXPECT "is open read-only (its file is not writable for this user): changes cannot be saved")
