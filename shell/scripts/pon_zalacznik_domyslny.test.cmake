# The attachments' "Dodaj" adds only the attachment definition valid today; one valid later is
# offered on its arrow.
hyk_script_test(hyk_script_pon_zalacznik_domyslny
  EXPORT PONLISTA
  SCRIPT pon_zalacznik_domyslny.txt
  ARGS 0
  BEFORE sql "UPDATE HYK.DefPodNag SET DPN_DataOd = 109212, DPN_SumaKontrolna = '' WHERE DPN_ID = 2"
  EXPECT "> press ?PopupZalacznikButton"
         "> show"
         "== Deklaracja DEMO-VAT/"
         "> menu DEMO-ZAL"
         "== Deklaracja DEMO-ZAL/"
  UNEXPECTED "[E]")
