# A tab the sheet has but that cannot be chosen (the payments tab of a VAT-7 (20) in "Bufor") is
# refused by its number, caption and state, not as a tab that is not there.
hyk_script_test(hyk_script_terminal_zakladka_wylaczona
  EXPORT VAT_7
  ARGS --podnag 9009 --request 2
  SCRIPT terminal_zakladka_wylaczona.txt
  RC 1
  EXPECT "> select ?CurrentTab 5"
         "  ?CurrentTab: tab 5 \"Płatności\" is disabled; its tabs: 1 \"Ogólne\""
         "| 5 \"Płatności\" (disabled)"
  UNEXPECTED "has no tab 5" "[E]")
