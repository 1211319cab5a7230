# A form is offered for the periods it applies to: a quarterly filer's new VAT-7D (8) (`init
# kwartalnie`, on 3 January 2027) proposes the fourth quarter of 2016, the last the VAT-7D is
# filed for, not the quarter being filed now, for which it cannot be computed; typed into 2026, its
# "Przelicz" is disabled and the window says what it waits for. Closed, nothing stays.
hyk_script_test(hyk_script_vat7d_okres
  NEWDB "init kwartalnie"
  EXPORT VAT7LISTA
  SCRIPT vat7d_okres.txt
  DAY 2027-01-03
  AFTER sql "SELECT printf('vat7d %d', COUNT(*)) FROM HYK.PodNag WHERE PON_GIDTyp = 7712"
  EXPECT "> menu VAT7D8"
         "== Deklaracja VAT-7D (8) [VAT_7D_8] =="
         "?PON:Rok spin = 2016  \"Rok:\""
         "?PON:Miesiac spin = 4  \"Kwartał:\""
         "?PrzeliczButton button \"Przelicz deklarację\"\n"
         "> show"
         "?PON:Rok spin = 2026  \"Rok:\""
         "?PrzeliczButton button \"Przelicz deklarację\" (disabled) (until a year up to 2016 in ?PON:Rok (a VAT-7D is computed for the quarters up to 2016: quarterly settlement with advances ended on 01.01.2017))"
         "vat7d 0"
  UNEXPECTED "the script stops" "[E]")
