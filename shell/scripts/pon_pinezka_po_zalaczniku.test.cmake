# The pinned editor's next new declaration after an attachment was added in a nested editor is a
# declaration of the window's own definition (the nested editor gives back what it changed), and
# no attachment is stored without its main declaration.
hyk_script_test(hyk_script_pon_pinezka_po_zalaczniku
  EXPORT PONLISTA
  SCRIPT pon_pinezka_po_zalaczniku.txt
  ARGS 0
  AFTER sql "SELECT 'zapisana', d.DPN_Symbol, CASE WHEN n.PON_Glowna = 0 THEN 'glowna' ELSE 'zalacznik' END FROM HYK.PodNag n JOIN HYK.DefPodNag d ON d.DPN_ID = n.PON_DPNID WHERE n.PON_GIDTyp = 7691 AND n.PON_Rok = 2026 AND n.PON_Miesiac = 12 ORDER BY n.PON_GIDNumer"
  EXPECT "> press ?PopupZalacznikButton"
         "== Deklaracja DEMO-ZAL/2/12/2026"
         "> set ?Pinezka on"
         "> press ?Cli_Zapisz"
         "== Deklaracja DEMO-VAT/3/12/2026"
         "> press ?Cli_Zapisz"
         "== Deklaracja DEMO-VAT/4/12/2026"
         "zapisana	DEMO-VAT	glowna"
         "zapisana	DEMO-ZAL	zalacznik"
         "zapisana	DEMO-VAT	glowna"
  UNEXPECTED "DEMO-ZAL/3/"
             "DEMO-ZAL	glowna"
             "[E]")
