# The schema gate on the export of the demo's VAT-7 (20) 9009 to a file (mode 0). As stored, the
# declaration passes and its file is written. Each stored value below breaks a rule of the official
# type library: the file is not written, the log names the element, its value and the rule, and the
# command ends with status 1. Cases: "NAME|ITEM|SET|ELEMENT (PATH)|VALUE|RULE". The file dialog is
# answered with a name of the test's own (the demo has written VAT7_2026_11.xml already).
function(hyk_bramka_skrypt nazwa)
  file(WRITE ${CMAKE_BINARY_DIR}/tests/${nazwa}.txt "answer ${CMAKE_BINARY_DIR}/tests/${nazwa}/bramka.xml\n")
endfunction()
hyk_bramka_skrypt(hyk_bramka_vat7_20_zgodny)
hyk_script_test(hyk_bramka_vat7_20_zgodny
  EXPORT EKSPORTXMLVAT7
  SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_bramka_vat7_20_zgodny.txt
  ARGS 9009 0
  LISTFILES
  EXPECT "Zapisano plik: "
         "plik bramka.xml"
  UNEXPECTED "[E]")
string(REPEAT "A" 250 nazwa250)
string(REPEAT "B" 300 nazwa300)
string(REPEAT "B" 255 nazwa255)
foreach(przypadek IN ITEMS
    # A NIP that breaks the library's pattern (ten digits).
    "nip|1|POE_Opis = '12345'|NIP (Deklaracja/Podmiot1/|12345|pattern"
    # A name over the 240 characters of the name type: the writer passes it on whole.
    "nazwa|7|POE_Opis = '${nazwa250}'|PelnaNazwa (Deklaracja/Podmiot1/|${nazwa250}|maxLength"
    # A stored name of 300 characters reaches the file cut to 255 without a word: the gate shows it.
    "nazwa_cieta|7|POE_Opis = '${nazwa300}'|PelnaNazwa (Deklaracja/Podmiot1/|${nazwa255}|maxLength"
    # A fraction in a box of whole units.
    "kwota|65|POE_KwotaL = 100000.5, POE_KwotaM = 0|P_19 (Deklaracja/PozycjeSzczegolowe/P_19)|100000.5|TKwotaC"
    # An office code the export's own list takes but the official list has not.
    "urzad|155|POE_Opis = '3024'|KodUrzedu (Deklaracja/Naglowek/KodUrzedu)|3024|enumeration")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 pozycja)
  list(GET przypadek 2 zmiana)
  list(GET przypadek 3 element)
  list(GET przypadek 4 wartosc)
  list(GET przypadek 5 regula)
  hyk_bramka_skrypt(hyk_bramka_vat7_20_${nazwa})
  hyk_script_test(hyk_bramka_vat7_20_${nazwa}
    EXPORT EKSPORTXMLVAT7
    SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_bramka_vat7_20_${nazwa}.txt
    ARGS 9009 0
    RC 1
    LISTFILES
    BEFORE sql "UPDATE HYK.PodElem SET ${zmiana} WHERE POE_GIDNumer = 9009 AND POE_GIDLp = ${pozycja}"
    EXPECT "[E] Dokument jest niezgodny ze schematem http://crd.gov.pl/wzor/2019/11/08/8836/schemat.xsd."
           "[E] Niezgodność ze schematem: Element ${element}"
           "wartość \"${wartosc}\": "
           "${regula}"
           "[E] Podczas eksportu wystąpiły błędy, plik nie został zapisany."
           "hyk: export EKSPORTXMLVAT7 failed: EksportXMLVat7 9009: plik nie został zapisany"
    UNEXPECTED "plik bramka.xml" "Zapisano plik")
endforeach()
# Status 1 for an export that fails before the gate, too: a declaration that is not there.
hyk_script_test(hyk_bramka_brak_deklaracji_plik
  EXPORT EKSPORTXMLVAT7
  ARGS 987654 0
  RC 1
  EXPECT "Nie znaleziono deklaracji o numerze: 987654"
         "hyk: export EKSPORTXMLVAT7 failed")
