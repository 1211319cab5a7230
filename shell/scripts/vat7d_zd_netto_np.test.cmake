# The VAT-ZD positions list of each VAT-7D version with the attachment: the not-subject net column
# under the header its edition spells, the payment term of a position stored as 0 shown as an empty
# "Termin" cell, and an amount typed into that column stored as the position's not-subject net
# (rate 0, VAT flag 2), added to the totals. Each case: name|PON_Wersja|header of column 21.
foreach(przypadek IN ITEMS "d8|8|Netto Np" "d7|7|Netto NP" "d6|6|Netto Np" "d5|5|Netto NP" "d4|4|Netto NP")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 naglowek)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(zalacznik "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
  hyk_script_test(hyk_script_vat7d_zd_netto_np_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7d_zd_netto_np.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    BEFORE sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat) VALUES (${zalacznik}, 1, 0, 3, 'FS-7/05/2016', 76000, 0)"
        && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) VALUES (${zalacznik}, 1, 1, 0, 2, 10.49, 0)"
    AFTER sql "SELECT 'stawka ' || printf('%.0f', PEV_StawkaPod) || ' flaga ' || PEV_FlagaVat || ' netto ' || printf('%.2f', PEV_Netto) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = ${zalacznik}"
    EXPECT "> press ?VatZDTab"
           "| Termin | Korekta podst. podat. | Korekta VAT | Netto 23% | VAT 23% | Netto 8% | VAT 8% | Netto 7% | VAT 7% | Netto 5% | VAT 5% | Netto 0% | Netto ZW | ${naglowek}"
           "| FS-7/05/2016 | 26.01.2009 |  | 10.49 | 0.00 |"
           "> edit ?bqWierzyciel 1 21 30.00"
           "| 0.00 | 0.00 | 30.00"
           "1: 30.00 | 30.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 30.00"
           "> press ?Cli_Zapisz"
           "stawka 0 flaga 2 netto 30.00"
    UNEXPECTED "[E]"
               "[2862]"
               "hyk:")
endforeach()
