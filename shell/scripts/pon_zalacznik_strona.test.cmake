# An attached declaration, whose definition hides the "Ogólne" tab, opens on its first page; its
# main declaration opens on "Ogólne".
hyk_script_test(hyk_script_pon_zalacznik_strona
  EXPORT PONLISTA
  SCRIPT pon_zalacznik_strona.txt
  ARGS 0
  EXPECT "== Deklaracja DEMO-VAT/1/"
         "?CurrentTab sheet tab  &Ogólne"
         "> press ?PopupZalacznikButton"
         "== Deklaracja DEMO-ZAL/"
         "?CurrentTab sheet tab Strona &1"
  UNEXPECTED "[E]")
