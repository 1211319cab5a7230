# The declaration the demo filed and sent (May 2026): sending it again asks first; "Nie" sends
# nothing, and its reference id stays the one the demo stored.
hyk_script_test(hyk_script_wysylanie_ponownie
  EXPORT Wysylanie_eDeklaracji
  SCRIPT wysylanie_ponownie.txt
  ARGS 9020
  BEFORE sql "update HYK.PodElem set POE_Opis = 'REF-DEMO' where POE_GIDNumer = 9020 and POE_GIDLp = 161"
  AFTER sql "select 'ref ' || POE_Opis from HYK.PodElem where POE_GIDNumer = 9020 and POE_GIDLp = 161"
  EXPECT "== Wysyłanie e-deklaracji"
         "> press ?Wyslij"
         "? [30468] Deklaracja została już wysłana (numer referencyjny REF-DEMO). Czy wysłać ją ponownie?"
         "= Nie"
         "> close"
         "ref REF-DEMO"
  UNEXPECTED "Dokument pomyślnie wysłany"
             "[1002]")
