# The first VAT-27 form disables its pin ("Pozostaw okno na wierzchu") after every load, a new
# declaration's too; the second form keeps it for a new declaration.
foreach(forma IN ITEMS "vat27_1|VAT_27_1|?Pinezka check \"\" [ ] (disabled)" "vat27_2|VAT_27_2|?Pinezka check \"\" [ ]  \"Pozostaw")
  hyk_case("${forma}" nazwa procedura pinezka)
  hyk_script_test(hyk_pinezka_po_wczytaniu_${nazwa}
    EXPORT ${procedura}
    SCRIPT pinezka_po_wczytaniu.txt
    ARGS --request 1
    EXPECT "${pinezka}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
