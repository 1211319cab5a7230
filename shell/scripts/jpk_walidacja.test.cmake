# "Walidacja" in the JPK editor runs the checks of the declaration's kind (JPK_V7: sales and
# purchase fields, contractor numbers, names and addresses, document numbers), each a level of
# the log shown at the end; the button is no longer "not available". The declaration is unchanged.
hyk_script_test(hyk_script_jpk_walidacja
  EXPORT PONEDYCJA
  ARGS --podnag 9030 --request 2
  SCRIPT jpk_walidacja.txt
  AFTER sql "SELECT 'status ' || PON_Status || ' korekta ' || PON_Korekta FROM HYK.PodNag WHERE PON_GIDNumer = 9030"
  EXPECT "> press ?Walidacja:Button"
         "--- system log: Walidacja danych JPK V7"
         "  + Walidacja danych JPK V7"
         "    + Sprawdzenie wypełnionych pól na dokumentach sprzedaży"
         "    + Sprawdzenie wypełnienia dowodu zakupu na dokumentach zakupu"
         "> close"
         "status 1 korekta 0"
  UNEXPECTED "[8090]" "Funkcja niedostępna" "[E]")
