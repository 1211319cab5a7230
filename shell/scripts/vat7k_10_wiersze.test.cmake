# The VAT-7K (10) window shows the row texts its form prints beside the taxpayer's boxes and the
# signing person's: the tax number, the quarter, the year and the office, the name and REGON or the
# person's surname, first name, birth date and PESEL, and the signature's first name, surname,
# telephone and date, each after its box's number (before, they showed their numbers alone or
# nothing: "1.", "6.", "69.", a REGON without its caption). Nothing is written: box 69 stays as
# stored.
hyk_script_test(hyk_script_vat7k_10_wiersze
  EXPORT VAT_7
  SCRIPT vat7k_10_wiersze.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 10"
  AFTER sql "SELECT 'pozycja 100 ' || POE_Pozycja || ' ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 100"
  EXPECT "> select ?CurrentTab 2"
         "?VAT7:Tekst_1 entry = 525-249-86-34 (disabled)  \"1. Numer identyfikacyjny\""
         "?VAT7:Tekst_4 spin = 03 (disabled)  \"4. Kwartał\""
         "?VAT7:Tekst_109 spin = 2016 (disabled)  \"5. Rok\""
         "?VAT7:Tekst_5 entry = Urząd Skarbowy Warszawa-Śródmieście  \"6. Urząd skarbowy, do którego adresowana jest deklaracja\""
         "?VAT7:Tekst_160 entry =  (disabled)  \"PESEL\""
         "?VAT7:Tekst_9 entry = 146893016  \"REGON\""
         "?VAT7:Tekst_7 entry = HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ  \"9. Nazwa pełna\""
         "?VAT7:Tekst_157 entry =  (disabled)  \"9. Nazwisko\""
         "?VAT7:Tekst_158 entry =  (disabled)  \"Imię\""
         "?VAT7:Tekst_159 entry =  (disabled)  \"Data urodzenia\""
         "> select ?CurrentTab 3"
         "?VAT7:Tekst_100 entry = Anna  \"69. Imię\""
         "?VAT7:Tekst_101 entry = Nowak  \"70. Nazwisko\""
         "?VAT7:Tekst_135 entry = 22 555 01 12  \"72. Telefon kontaktowy\""
         "\"73. Data wypełnienia formularza\""
         "pozycja 100 69 Anna"
  UNEXPECTED "\"1.\"" "\"6.\"" "\"69.\"" "\"70.\"" "\"72.\"" "\"73.\"" "[E]" "hyk:")
