# A DRA saved with contributions but with its amounts to pay and to refund at 0 gets no payment line
# to ZUS: the save says so, naming the contribution boxes and the boxes the payment is made of, each
# with its label as the window shows it (VI.01 is the refund, VI.02 the amount to pay). The
# DRA 9041 of the sample with its amounts and payment line cleared, the contributions typed.
hyk_script_test(hyk_script_dra_bez_platnosci
  EXPORT DEKLEDYCJA
  ARGS --podnag 9041 --request 2
  SCRIPT dra_bez_platnosci.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 0 WHERE POE_GIDNumer = 9041"
      && sql "DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp = 6400 AND TRP_GIDNumer = 9041"
  AFTER sql "SELECT 'platnosci ' || COUNT(*) || ' skladki ' || (SELECT printf('%.2f', SUM(POE_KwotaL)) FROM HYK.PodElem WHERE POE_GIDNumer = 9041 AND POE_Pozycja IN (1, 2, 3)) FROM HYK.TraPlat WHERE TRP_GIDTyp = 6400 AND TRP_GIDNumer = 9041"
  EXPECT "> press ?Cli_Zapisz"
         "! [2862] Deklaracja DRA ma składki (IV.C01, IV.C02, IV.C03), a kwoty płatności (VI.01 \"Kwota do zwrotu przez ZUS\", VI.02 \"Kwota do zapłaty\") są równe 0: nie utworzono płatności do ZUS."
         "platnosci 0 skladki 600.00"
  UNEXPECTED "[E]" "the script stops")
