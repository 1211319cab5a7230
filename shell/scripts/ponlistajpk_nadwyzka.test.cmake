# The surplus carried from the previous declaration, typed in P_39 of a JPK_V7M, counts in the
# input total P_48: the tax to pay P_51 goes to 0 and the surplus P_53 (and P_62) holds the rest.
hyk_script_test(hyk_script_ponlistajpk_nadwyzka
  EXPORT PONLISTAJPK
  SCRIPT ponlistajpk_nadwyzka.txt
  ARGS 0
  AFTER sql "SELECT group_concat(E.POE_Opis, ' ') FROM (SELECT 'P_' || (POE_GIDLp - 500) || '=' || POE_Opis AS POE_Opis FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_DPNID = 606 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND POE_GIDLp IN (539, 548, 551, 553, 562) ORDER BY POE_GIDLp) E"
  EXPECT "?p548 entry = 752"
         "?p551 entry = 5053"
         "> press ?PrzeliczButton"
         "?p548 entry = 6752"
         "?p551 entry = 0"
         "?p553 entry = 947"
         "?p562 entry = 947"
         "> press ?Cli_Zapisz"
         "P_39=6000 P_48=6752 P_51=0 P_53=947 P_62=947"
  UNEXPECTED "[E]"
             "[2861]")
