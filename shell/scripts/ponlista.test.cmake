# The register of user-defined declarations: a DEMO-VAT declaration made from the list, computed,
# accepted with its payment line, and saved; the statistical-report and JPK variants open.
hyk_script_test(hyk_script_ponlista
  EXPORT PONLISTA
  SCRIPT ponlista.txt
  ARGS 0
  EXPECT "== Deklaracje podatkowe [PonLista] =="
         "== Deklaracja DEMO-VAT/1/11/2026 [PonEdycja] =="
         "?p3 spin = 5805.20"
         "?p5 spin = 5805.20"
         "> select ?sStatus Zaakceptowana"
         "1: [~gr_zam20.ico] Przelew | 20.12.2026 |  | 5805.20 | 5805.20"
         "> press ?Cli_Zapisz"
         "1: [~check020.ico] DEMO-VAT/1/11/2026 | 01.11.2026 | 30.11.2026 | "
  UNEXPECTED "[8090]"
             "[E]")
hyk_script_test(hyk_script_ponlistagus
  EXPORT PONLISTAGUS
  EXPECT "== Sprawozdania GUS [PonLista] =="
  UNEXPECTED "[E]")
hyk_script_test(hyk_script_ponlistajpk
  EXPORT PONLISTAJPK
  ARGS 0
  EXPECT "== Lista plików JPK [PonListaJPK] =="
         "?sSymbol droplist = JPK_V7"
  UNEXPECTED "[E]")
