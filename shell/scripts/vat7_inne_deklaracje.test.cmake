# `VAT_7 --podnag ID` with a declaration that another window opens says which one: the VAT-7's
# ORD-ZU, VAT-ZZ and VAT-ZD attachments open on their tab of the VAT-7's window, a payroll
# declaration in DEKLEDYCJA, a user-defined one in PONEDYCJA; the command opened nothing, so it
# ends with status 1. Rows: name|id|what is said.
foreach(wiersz IN ITEMS "ordzu|9053|ORD-ZU 9053 jest załącznikiem deklaracji VAT-7 9052: otwiera się na zakładce ORD-ZU jej okna (VAT_7 --podnag 9052)."
                        "vatzz|9050|VAT-ZZ 9050 jest załącznikiem deklaracji VAT-7 9049: otwiera się na zakładce VAT-ZZ jej okna (VAT_7 --podnag 9049)."
                        "vatzd|9008|VAT-ZD 9008 jest załącznikiem deklaracji VAT-7 9001: otwiera się na zakładce VAT-ZD jej okna (VAT_7 --podnag 9001)."
                        "pit4|9031|Deklarację od wynagrodzeń 9031 otwiera DEKLEDYCJA (lista DEKLLISTA)."
                        "pit8|9034|Deklarację od wynagrodzeń 9034 otwiera DEKLEDYCJA (lista DEKLLISTA)."
                        "cit8|9023|Deklarację 9023 otwiera PONEDYCJA (lista PONLISTA).")
  hyk_case("${wiersz}" nazwa id komunikat)
  hyk_script_test(hyk_vat7_inne_deklaracje_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    RC 1
    EXPECT "! [2861] ${komunikat}" "hyk: export VAT_7 failed"
    UNEXPECTED "== ")
endforeach()
