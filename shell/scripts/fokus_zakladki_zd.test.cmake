# An event the form posts to one of its own controls leaves the focus where the form put it; what the
# user clicks takes it.
hyk_script_test(hyk_script_fokus_zakladki_zd
  EXPORT VAT7LISTA
  SCRIPT fokus_zakladki_zd.txt
  EXPECT "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> press ?VatZDTab"
         "> select ?CurrentTabZD 2"
  UNEXPECTED "focus: ?CurrentTabZD"
             "[E]")
