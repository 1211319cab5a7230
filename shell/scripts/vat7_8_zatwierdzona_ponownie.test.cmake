# The payment line is written whenever a declaration of the VAT-7 family is approved or accepted
# from "Bufor" or from "Anulowana": in one window of the sample's VAT-7 (8), approved,
# "Anulowana" deletes its line and "Zatwierdzona" again writes it anew (2147.00), as on the later
# forms (an approved declaration owes its tax). Pinned so that a change of the rule is seen.
hyk_script_test(hyk_script_vat7_8_zatwierdzona_ponownie
  EXPORT VAT_7
  ARGS --podnag 9086 --request 2
  SCRIPT vat7_8_zatwierdzona_ponownie.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = 9086"
  AFTER sql "SELECT 'status ' || PON_Status || ', platnosci ' || (SELECT group_concat(printf('%.2f', TRP_Kwota)) FROM HYK.TraPlat WHERE TRP_GIDNumer = 9086) FROM HYK.PodNag WHERE PON_GIDNumer = 9086"
  EXPECT "== Deklaracja VAT-7 (8) [VAT_7_8] ==" "> select ?sStatus Anulowana" "> select ?sStatus Zatwierdzona"
         "> press ?Cli_Zapisz" "status 2, platnosci 2147.00"
  UNEXPECTED "[E]" "hyk:")
