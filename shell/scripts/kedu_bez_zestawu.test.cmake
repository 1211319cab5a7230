# A KEDU generation of a set that does not exist makes no file and says why: the session ends with
# status 1.
hyk_script_test(hyk_kedu_bez_zestawu
  EXPORT EKSPORTXMLZUS
  ARGS 999 1
  RC 1
  EXPECT "[E] Nie znaleziono zestawu o numerze: 999"
         "Plik xml nie został prawidłowo wygenerowany.")
