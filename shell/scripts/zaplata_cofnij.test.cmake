# A payment recorded by mistake taken back in the register window's settled payments' view, by its
# day and amount (zaplata_bledy.sh says the steps): a pair the line has no payment of and a third
# decimal are refused, a payment a relief's later correction may have taken is kept while that
# correction stands, a take-back under another program's lock says why; each refusal stores
# nothing, the take-back removes its entry and settlement and gives the line its remainder back,
# and the line pays again.
hyk_script_test(hyk_zaplata_cofnij
  RUNNER zaplata_bledy.sh
  ARGS cofnij @EXPECT@ @UNEXPECTED@
  TIMEOUT 300
  EXPECT "korekta: ! [30414] Zapisano dokument KZDS-1/01/2027"
         "dwie: zapis BNK 3000.00 z 2027-01-15 rozliczony 3000.00"
         "dwie: zapis BNK 1000.00 z 2027-01-20 rozliczony 1000.00"
         "dwie: pozostaje 2000.00, zapisow 7, rozrachunkow 2, par 322"
         "== cofniecie =="
         "zla_para: ? pick \"Kwota cofanej zapłaty (zapłaty: 20.01.2027 1000.00, 15.01.2027 3000.00)\" [1000.00]"
         "zla_para: ? pick \"Data cofanej zapłaty\" [20.01.2027]"
         "zla_para: ! [2861] Nie cofnięto zapłaty: płatność nie ma zapłaty 1000.00 z dnia 15.01.2027 (zapłaty zapisane w rejestrze: 20.01.2027 1000.00, 15.01.2027 3000.00)."
         "grosze: ! [2861] Nie cofnięto zapłaty: kwota \"1000.005\" ma więcej niż dwa miejsca po przecinku."
         "po_korekcie: ! [2861] Nie cofnięto zapłaty: zapłatę z dnia 15.01.2027 mogła ująć korekta ulgi na złe długi KZDS-1/01/2027 z dnia 15.01.2027; najpierw usuń tę korektę."
         "blok: ! [2861] Nie cofnięto zapłaty: database is locked"
         "odmowy: zapis BNK 3000.00 z 2027-01-15 rozliczony 3000.00"
         "odmowy: zapis BNK 1000.00 z 2027-01-20 rozliczony 1000.00"
         "odmowy: pozostaje 2000.00, zapisow 7, rozrachunkow 2, par 322"
         "cofnieta: zapis BNK 3000.00 z 2027-01-15 rozliczony 3000.00"
         "cofnieta: pozostaje 3000.00, zapisow 6, rozrachunkow 1, par 321"
         "znowu: zapis BNK 1000.00 z 2027-01-21 rozliczony 1000.00"
         "znowu: pozostaje 2000.00, zapisow 7, rozrachunkow 2, par 322"
  UNEXPECTED "hyk:" "FAIL" "dobra: ! [" "cofnieta: zapis BNK 1000.00")
