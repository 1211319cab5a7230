# Ctrl+C on the pre-posting list of a VAT-7 family form (the sample's VAT-7K (8), accepted) puts the
# one-character text "?" on the host's clipboard, through the clipboard the other lists copy to.
hyk_script_test(hyk_script_predekrety_schowek
  EXPORT VAT_7
  ARGS --podnag 9080 --request 2
  SCRIPT predekrety_schowek.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9080"
  DEFS -DCLIPBOARD=1
  EXPECT "== Deklaracja VAT-7K (8) [VAT_7K_8] ==" "> key ?List Ctrl+C" "schowek: ?\n"
  UNEXPECTED "[E]" "hyk:" "schowek: brak")
