# The payroll declaration list: the import window imports two of the staged declarations of the
# sample; they appear on their tabs; a DRA added through the editor shows its amount and payment.
hyk_script_test(hyk_script_dekllista
  EXPORT DEKLLISTA
  SCRIPT dekllista.txt
  EXPECT "== Kwoty z deklaracji od wynagrodzeń [DeklLista] =="
         "== Import deklaracji z ZA VU [ImportDeklDTS] =="
         "2: * [~check120.ico] 1 | DRA 2026/06 | 01/06/2026"
         "[I] Deklaracja o identyfikatorze 1062026 została zaimportowana."
         "> 1: [~check020.ico] 0 | PPK 2026/06 | 01/06/2026"
         "> 1: [~check020.ico] 06 | 2026 | "
         "> select ?CurrentTab 3"
         "tab DRA"
         "> 1: [~check020.ico] 06 | 2026 | "
         "> press ?Insert"
         "36 ?LIDENTYFIKATOR spin = 02"
         "> press ?Change"
         "143 ?DRA:KWOTA_VI_02_V5 entry = 2500.00"
         "1: [~gr_zam20.ico] Przelew | Zakład Ubezpieczeń S | 15.07.2026 |  | 2500.00 | 2500.00"
         "? [8291]"
         "== Deklaracja PIT-4 za m-c 06/2026  - korekta [DeklEdycja] =="
         "> press ?ButtonWykonaj"
         "? [6042]"
         "> show"
         "?BrowseQueue list 1 rows"
         "PPK 2026/06"
  UNEXPECTED "[8090]"
             "[E]")
