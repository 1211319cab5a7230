# The attachments list of a declaration: one column "Typ/Numer" with the attached declaration's
# symbol, and "Karta" to open it; the attachment is stored under its main declaration. The main
# declaration computed again after the attachment still reads its own variables (PoleZmiennej).
hyk_script_test(hyk_script_pon_zalacznik_lista
  EXPORT PONLISTA
  SCRIPT pon_zalacznik_lista.txt
  ARGS 0
  AFTER sql "SELECT 'zal ' || D.DPN_Symbol || ' ' || (P.PON_Glowna = G.PON_GIDNumer) FROM HYK.PodNag P JOIN HYK.DefPodNag D ON D.DPN_ID = P.PON_DPNID JOIN HYK.PodNag G ON G.PON_GIDNumer = P.PON_Glowna WHERE D.DPN_Symbol = 'DEMO-ZAL'"
  EXPECT "== Deklaracja DEMO-ZAL/"
         "== Deklaracja DEMO-VAT/"
         "?BrowseZalaczniki list 1 rows, row 1 selected"
         "      Typ/Numer\n    > 1: DEMO-ZAL\n"
         "?EdytujZalacznikButton button \"Karta\""
         "zal DEMO-ZAL 1"
  UNEXPECTED "[E]" "Symbol | Wersja" "DEMO-ZAL | " "PoleZmiennej")
