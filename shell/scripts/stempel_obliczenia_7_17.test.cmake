# The time stamp of a VAT-7 (17), which the declaration lists show as "Data obliczenia": a
# computation in the window stamps it anew, and the VAT-ZD annex the save writes takes the same
# stamp; a save without a computation keeps the stamp the declaration had.
set(stempel_7_17_przed "UPDATE HYK.PodNag SET PON_TStamp = 1000 WHERE PON_GIDNumer = 9043 OR PON_Glowna = 9043")
set(stempel_7_17_po "SELECT 'stempel ' || PON_GIDTyp || ' ' || CASE WHEN PON_TStamp = 1000 THEN 'dawny' WHEN PON_TStamp = (SELECT D.PON_TStamp FROM HYK.PodNag D WHERE D.PON_GIDNumer = 9043) THEN 'nowy jak deklaracji' ELSE 'inny' END FROM HYK.PodNag WHERE PON_GIDNumer = 9043 OR PON_Glowna = 9043 ORDER BY PON_GIDTyp")
hyk_script_test(hyk_script_stempel_obliczenia_7_17
  EXPORT VAT_7
  SCRIPT stempel_obliczenia_7_17.txt
  ARGS --podnag 9043 --request 2
  BEFORE sql "${stempel_7_17_przed}"
  AFTER sql "${stempel_7_17_po}"
  EXPECT "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "stempel 2768 nowy jak deklaracji"
         "stempel 7714 nowy jak deklaracji"
  UNEXPECTED "[E]" "hyk:" "stempel 2768 dawny" "stempel 7714 dawny" "stempel 7714 inny")
hyk_script_test(hyk_script_stempel_zapisu_7_17
  EXPORT VAT_7
  SCRIPT stempel_zapisu_7_17.txt
  ARGS --podnag 9043 --request 2
  BEFORE sql "${stempel_7_17_przed}"
  AFTER sql "${stempel_7_17_po}"
  EXPECT "> press ?Cli_Zapisz"
         "stempel 2768 dawny"
         "stempel 7714 dawny"
  UNEXPECTED "[E]" "hyk:" "stempel 2768 nowy" "stempel 7714 nowy" "stempel 7714 inny")
