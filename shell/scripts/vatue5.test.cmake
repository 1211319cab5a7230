# The summary forms on their shell: VAT-UE (5) and VAT-UEK (5) from the declaration list (the demo's
# October declaration taken over, computed, accepted, saved; its correction computed and saved),
# a stored VAT-UE opened directly as the list would open it, the three VAT-27 forms, and a VAT-ZD
# (2) notification from the older list, linked, generated, accepted and saved.
hyk_script_test(hyk_script_vatue5
  EXPORT VAT7LISTA
  SCRIPT vatue5.txt
  EXPECT "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "1:   DE | 814562397 | 11200.00"
         "?nDostawy spin = 11200.00"
         "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "?KNTG:NIP entry = 26271315"
         "2: CZ | 26271315 | KOVO"
         "== Informacja VAT-UEK (5) [VAT_UEK_5] =="
         "?nDostawyBylo spin"
         "VAT-UE | 2026.10 |"
         "| Zaakceptowana | 5"
         "VAT-UEK | 2026.10 |"
  UNEXPECTED "[8090]"
             "[E]")
