# The refund of VAT-7 (12) as its save takes it. With a surplus (box 47 typed 10000), box 61 typed
# 500 puts the whole refund into box 63 (60 days) and leaves boxes 62 and 64 at 0. Box 63 lowered
# to 300 leaves a split of 300 against 500: the save is refused, and so is the save that the
# question at "Anuluj" offers, so nothing of it is stored; box 63 set back to 500, the save stores
# the refund and its split.
# Each case: name | script | the rows it expects (separated by "|").
foreach(przypadek IN ITEMS
    "niezgodny|vat7_12_podzial_niezgodny.txt|> answer Tak|? [1213]|element 140: 0.00|element 147: 0.00|element 150: 0.00|element 29: 0.00|element 98: 0.00"
    "zgodny|vat7_12_podzial_zgodny.txt|> press ?Cli_Zapisz|element 140: 0.00|element 147: 500.00|element 150: 0.00|element 29: 10000.00|element 98: 500.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa skrypt)
  hyk_script_test(hyk_script_vat7_12_podzial_zwrotu_${nazwa}
    EXPORT VAT_7_12
    SCRIPT ${skrypt}
    ARGS --podnag 9072 --request 2 2012 12
    AFTER sql "SELECT 'element ' || POE_GIDLp || ': ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp IN (29, 98, 140, 147, 150) ORDER BY 1"
    EXPECT "> type ?VAT7:Liczba_98 500"
           "?VAT7:Liczba_150 spin = 0.00  \"62.\""
           "?VAT7:Liczba_147 spin = 500.00  \"63.\""
           "?VAT7:Liczba_140 spin = 0.00  \"64.\""
           ${przypadek}
    UNEXPECTED "[E]" "stops")
endforeach()
