# What the sending window sends is a document of the declaration's own form and version: the text
# for sending of the VAT-UE (5) 9022, or of the VAT-7 (17) 9043, pasted into the sending of the
# VAT-7 (20) 9002 is refused naming both forms, nothing is sent and no reference is stored; the
# declaration's own text is sent and its reference stored. Rows "SOURCE|what it shows|ref".
foreach(wiersz IN ITEMS
        "9022|! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem VAT-UE (5), a wysyłana deklaracja (VAT-7, przestrzeń nazw http://crd.gov.pl/wzor/2019/11/08/8836/) jest innego formularza lub wersji: tekst nie zostanie wysłany.|ref []"
        "9043|! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem VAT-7 (17), a wysyłana deklaracja (VAT-7, przestrzeń nazw http://crd.gov.pl/wzor/2019/11/08/8836/) jest innego formularza lub wersji|ref []"
        "9002|Dokument pomyślnie wysłany|ref [")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(POP_FRONT wiersz zrodlo)
  hyk_script_test(hyk_wysylanie_inny_formularz_${zrodlo}
    GATEWAY
    RUNNER wysylanie_inny_formularz.sh
    ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@ ${zrodlo}
    EXPECT ${wiersz}
    UNEXPECTED "hyk:")
endforeach()
