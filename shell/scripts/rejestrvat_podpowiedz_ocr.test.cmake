# The OCR hint for purchases comes whenever every purchase register is chosen, not only when the
# window opens on it.
hyk_script_test(hyk_script_rejestrvat_podpowiedz_ocr
  EXPORT LISTAREJESTRVAT
  SCRIPT rejestrvat_podpowiedz_ocr.txt
  EXPECT "! [30560] Kliknij przycisk OCR na dole okna Rejestru VAT"
         "> select ?Rejestr 3"
         "?Rejestr droplist = <-S->"
         "> select ?Rejestr 1"
         "! [30560] Kliknij przycisk OCR na dole okna Rejestru VAT"
         "?Rejestr droplist = <-Z->"
         "> close"
  UNEXPECTED "[E]" "hyk:")
