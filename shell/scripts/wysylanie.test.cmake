# The sending window: opened by name for a declaration of the sample and from the list's
# "Wyślij do MF"; it lists the certificate the demo made; POBIERZUPO needs a sent declaration.
hyk_script_test(hyk_script_wysylanie
  EXPORT Wysylanie_eDeklaracji
  SCRIPT wysylanie.txt
  ARGS 9001
  EXPECT "== Wysyłanie e-deklaracji [Wysylanie_eDeklaracji] =="
         "?GenerujXML button \"Generuj deklarację w postaci xml\""
         "| HYK Demo CA | Demo Podpisujący |"
         "?Wyslij button \"Wyślij\" (disabled)"
         "> type ?sXMLDekl"
         "?Wyslij button \"Wyślij\""
  UNEXPECTED "[1002]")
# The demo's November VAT-7, a draft, is refused before the sending window opens.
hyk_script_test(hyk_wysylanie_bufor
  EXPORT Wysylanie_eDeklaracji
  ARGS 9009
  EXPECT "[2861] Wysłać można tylko zaakceptowaną deklarację."
  UNEXPECTED "== Wysyłanie e-deklaracji")
