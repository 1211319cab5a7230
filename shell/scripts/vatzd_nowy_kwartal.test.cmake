# A quarterly filer's new VAT-ZD from the older list takes the list's quarter: from VAT-7K, 2026,
# quarter 4, the notification opens on 2026 and December (a month of the quarter the sub-list
# shows), whatever month today is.
hyk_script_test(hyk_script_vatzd_nowy_kwartal
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vatzd_nowy_kwartal.txt
  DAYS
  EXPECT "> press ?btnZDAdd"
         "== Zawiadomienie VAT-ZD [VATZD_2] =="
         "?PON:Miesiac spin = 12"
  UNEXPECTED "the script stops")
