# A user's formula that divides by zero gives its field no value: the computation says so by the
# field and its formula, and the field is stored empty (0 for an amount), never a quotient of 0
# passed off as computed. The definition's other fields are computed as before.
hyk_script_test(hyk_formula_dzielenie_przez_zero
  EXPORT PONLISTA
  ARGS 0
  SCRIPT formula_dzielenie_przez_zero_deklaracja.txt
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/formula_dzielenie_przez_zero.txt" DPNLISTA
  AFTER sql "SELECT 'pole ' || POE_GIDLp || ' ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDLp IN (3, 11) AND POE_GIDNumer = (SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7691) ORDER BY POE_GIDLp"
  EXPECT "> press ?PrzeliczButton"
         "! [1002] Nieoczekiwana wartość: Pole Udział podatku (ID=11): dzielenie przez zero (znak 3) w wyrażeniu p3/(p2-p2); wynik nie ma wartości, pole zostaje puste."
         "pole 3 5805.20"
         "pole 11 0.00"
  UNEXPECTED "hyk:" "[E]")
