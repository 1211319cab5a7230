# A VAT-ZD rate row of the demo's notification 9019 (filed with the VAT-7 (20) 9009) that its column
# cannot hold (1e300 net) or that is no number ('abc' tax): the declaration's XML export refuses,
# naming the notification, its position and rate row, and writes no file that reports a VAT-ZD
# (P_70) without its invoices. Cases: "NAME|SET|TEXT".
foreach(przypadek IN ITEMS
    "netto|PEV_Netto = 1e300|wartość 1.0e+300 (PEV_Netto) nie mieści się w typie pozycji: liczba do 13 cyfr przed przecinkiem i 2 po przecinku."
    "vat|PEV_Vat = 'abc'|wartość \"abc\" (PEV_Vat) nie jest liczbą.")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 zmiana)
  list(GET przypadek 2 tekst)
  hyk_script_test(hyk_eksport_stawka_vatzd_${nazwa}
    EXPORT EKSPORTXMLVAT7
    ARGS --podnag 9009 9009 1
    RC 1
    BEFORE sql "UPDATE HYK.PodElemDokVat SET ${zmiana} WHERE PEV_PONNumer = 9019 AND PEV_PEDLp = 1 AND PEV_Lp = 1"
    EXPECT "Generowanie pliku xml dla dokumentu o numerze: 9009"
           "[E] Deklaracja VAT-7 o numerze 9009, VAT-ZD 9019, pozycja 1, wiersz stawki 1: ${tekst}"
           "[E] Plik xml nie został prawidłowo wygenerowany."
    UNEXPECTED "<P_70>" "Plik został prawidłowo wygenerowany")
endforeach()
