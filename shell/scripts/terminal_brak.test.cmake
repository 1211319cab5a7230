# What the terminal says: a control that is not there is refused by name.
hyk_script_test(hyk_script_terminal_brak
  EXPORT VAT7LISTA
  SCRIPT terminal_brak.txt
  RC 1
  EXPECT "> select ?Nic Zaakceptowana"
         "  no control ?Nic"
         "line 3: select ?Nic Zaakceptowana: no control ?Nic"
  UNEXPECTED "select needs a number")
