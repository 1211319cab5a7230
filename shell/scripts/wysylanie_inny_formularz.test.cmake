# What the sending window sends is the declaration's own document: the text for sending of the
# VAT-UE (5) 9022, or of the VAT-7 (17) 9043, pasted into the sending of the VAT-7 (20) 9002 is
# refused naming both forms; the text of the VAT-7 (17) 9043 of 10/2017 pasted into the sending of
# the VAT-7 (17) 9045 of 11/2017, or the declaration's own text with another taxpayer's NIP or
# another purpose, is refused naming what differs; so is its own text with another office's code,
# another amount in a box, a box added or left out, naming the first element that
# differs; nothing is sent and no reference is stored. The declaration's own text is sent and its
# reference stored, with its numbers written in another form too. Rows
# "NAME|SOURCE|TARGET|EDIT|what it shows|ref" (EDIT: a sed expression applied to the text first).
foreach(wiersz IN ITEMS
        "9022|9022|9002||! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem VAT-UE (5), a wysyłana deklaracja (VAT-7, przestrzeń nazw http://crd.gov.pl/wzor/2019/11/08/8836/) jest innego formularza lub wersji: tekst nie zostanie wysłany.|ref []"
        "9043|9043|9002||! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem VAT-7 (17), a wysyłana deklaracja (VAT-7, przestrzeń nazw http://crd.gov.pl/wzor/2019/11/08/8836/) jest innego formularza lub wersji|ref []"
        "okres|9043|9045||! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem innej deklaracji (Miesiac 10 zamiast 11): tekst nie zostanie wysłany.|ref []"
        "nip|9002|9002|s#(NIP>)[0-9]+<#\\11111111116<#|! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem innej deklaracji (NIP 1111111116 zamiast |ref []"
        "cel|9002|9002|s#(<CelZlozenia[^>]*>)1<#\\12<#|! [1002] Nieoczekiwana wartość: Tekst do wysłania jest dokumentem innej deklaracji (CelZlozenia 2 zamiast 1): tekst nie zostanie wysłany.|ref []"
        "urzad|9002|9002|s#(<KodUrzedu>)[0-9]+<#\\11471<#|! [1002] Nieoczekiwana wartość: Tekst do wysłania różni się od dokumentu deklaracji: element Deklaracja/Naglowek/KodUrzedu ma wartość 1471 zamiast 1438. Wysyłany jest tylko dokument, który tworzy deklaracja: tekst nie zostanie wysłany.|ref []"
        "kwota|9045|9045|s#(<P_19>)24000<#\\125000<#|! [1002] Nieoczekiwana wartość: Tekst do wysłania różni się od dokumentu deklaracji: element Deklaracja/PozycjeSzczegolowe/P_19 ma wartość 25000 zamiast 24000.|ref []"
        "pole|9002|9002|s#(<P_41>0</P_41>)#\\1<P_42>5</P_42>#|! [1002] Nieoczekiwana wartość: Tekst do wysłania różni się od dokumentu deklaracji: element Deklaracja/PozycjeSzczegolowe/P_42 nie występuje w dokumencie deklaracji.|ref []"
        "brak|9045|9045|s#<P_73>[^<]*</P_73>##|! [1002] Nieoczekiwana wartość: Tekst do wysłania różni się od dokumentu deklaracji: brak elementu Deklaracja/PozycjeSzczegolowe/P_73 dokumentu deklaracji.|ref []"
        "9002|9002|9002||Dokument pomyślnie wysłany|ref ["
        "liczby|9045|9045|s#(<P_19>)24000<#\\1 024000 <#|Dokument pomyślnie wysłany|ref [")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(POP_FRONT wiersz nazwa zrodlo cel zmiana)
  hyk_script_test(hyk_wysylanie_inny_formularz_${nazwa}
    GATEWAY
    RUNNER wysylanie_inny_formularz.sh
    ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@ ${zrodlo} ${cel} "${zmiana}"
    EXPECT ${wiersz}
    UNEXPECTED "hyk:")
endforeach()
