# A new VAT-UEK (4) header carries its month in PON_Miesiac only: its second period column
# (PON_Kwartal) stays 0, before and after the save, while the VAT-UE (4) stores the month in both.
# The demo's correction of 09/2017 (made by the form, so also with 0) is accepted first, so the new
# one is a second correction.
hyk_script_test(hyk_script_uek4_nowa_kwartal
  EXPORT VAT_UEK_4 ARGS --request 1 18
  SCRIPT uek4_nowa_kwartal.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6 AND PON_Status = 0"
  AFTER sql "SELECT 'kwartal ' || group_concat(PON_GIDTyp || ':' || PON_Numer || ':' || PON_Miesiac || '/' || PON_Kwartal, ' ') FROM (SELECT PON_GIDTyp, PON_Numer, PON_Miesiac, PON_Kwartal FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689) AND PON_Wersja = 6 AND PON_Rok = 2017 AND PON_Miesiac = 9 ORDER BY PON_GIDTyp, PON_Numer)"
  EXPECT "> press ?Cli_Zapisz"
         "kwartal 7686:1:9/9 7689:1:9/0 7689:2:9/0"
  UNEXPECTED "[8331]" "[8450]" "[2861]" "[2862]")
