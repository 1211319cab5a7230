# Opening and closing a VAT-7 (20) with an attached VAT-ZD notification asks nothing and writes
# nothing, whatever its stored box "Zawiadomienie VAT-ZD" says.
hyk_script_test(hyk_script_vat7_otwarcie_bez_zmian
  EXPORT VAT7LISTA
  SCRIPT vat7_otwarcie_bez_zmian.txt
  AFTER sql "SELECT 'elementy ' || COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9001"
  EXPECT "> select ?List 2"
         "> press ?Change"
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> close"
         "> select ?List 7"
         "> press ?Change"
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> close"
         "elementy 4"
  UNEXPECTED "[E]"
             "[1213]")
