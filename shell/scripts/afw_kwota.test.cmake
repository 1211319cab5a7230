# The AFW documents of a month: a register line of box 37 with no declared amount gives one
# document whose VAT line takes minus that VAT; the log line and the line's amount text carry the
# amount in its plain text, "-552", never "-552.00" (a fraction stays: "-552.5").
foreach(c "cala|552|-552" "ulamek|552.50|-552.5")
  string(REPLACE "|" ";" p "${c}")
  list(GET p 0 nazwa)
  list(GET p 1 vat)
  list(GET p 2 tekst)
  hyk_script_test(hyk_script_afw_kwota_${nazwa}
    EXPORT VAT7_GENERUJAFW
    ARGS 2026 7 0
    BEFORE sql "update HYK.UstawieniaUzytkownika set USU_Wartosc = '1' where USU_Klucz = 'Grupa_konfiguracji' and USU_Nazwa = 'GenerujAFW'"
        && sql "update HYK.TraVat set TrV_VATNalOd = 2, TrV_VatR = ${vat} where TrV_GIDTyp = 2036 and TrV_GIDNumer = 9"
    AFTER sql "select TrV_VatR, TrV_VATNalOd, TrN_VatRejestr from HYK.TraVat join HYK.TraNag on TrN_GIDTyp = TrV_GIDTyp and TrN_GIDNumer = TrV_GIDNumer where TrN_TrNTyp = 22"
    EXPECT "+ Generacja dokumentu dla pozycji 36 i 37"
           "[I] Wygenerowano pozycję na kwotę ${tekst}\n"
           "result: 0"
           "TRV_VatR\tTRV_VatNalOd\tTRN_VatRejestr\n${tekst}\t2\tAFW"
    UNEXPECTED "${tekst}.")
endforeach()
