# An amount typed in place into the VAT-ZD positions list of a VAT-7D (8) in "Bufor", in the column
# of a rate for which the position holds no line (its one line is 23 %: net 100.00, VAT 23.00): it
# is stored in the column it was typed into, the other amount of the new line 0, and the totals show
# what is stored, right after the edit and again when the saved declaration is opened anew.
# Each case: name|column|typed|the new line (rate/flag, net, VAT)|the totals row.
set(hyk_zdn_dekl "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Status = 0)")
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_zdn_otworz.txt "press ?VatZDTab\n")
set(hyk_zdn_zal "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${hyk_zdn_dekl})")
foreach(przypadek IN ITEMS
    "vat_7|16|50.00|7/1 netto 0.00 vat 50.00|1: 100.00 | 100.00 | 73.00 | 73.00 | 100.00 | 23.00 | 0.00 | 0.00 | 0.00 | 50.00 | 0.00 |"
    "vat_5|18|12.34|5/1 netto 0.00 vat 12.34|1: 100.00 | 100.00 | 35.00 | 35.34 | 100.00 | 23.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 12.34 |"
    "netto_8|13|40.00|8/1 netto 40.00 vat 0.00|1: 140.00 | 140.00 | 23.00 | 23.00 | 100.00 | 23.00 | 40.00 | 0.00 |")
  string(REPLACE "|" ";" p "${przypadek}")
  list(POP_FRONT p nazwa kolumna kwota wiersz)
  list(JOIN p "|" sumy)
  set(nazwa hyk_script_vatzd_kwota_nowej_stawki_${nazwa})
  file(WRITE ${CMAKE_BINARY_DIR}/tests/${nazwa}.txt
       "press ?VatZDTab\nedit ?bqWierzyciel 1 ${kolumna} ${kwota}\npress ?Cli_Zapisz\n")
  hyk_script_test(${nazwa}
    EXPORT VAT_7
    SCRIPT ${CMAKE_BINARY_DIR}/tests/${nazwa}.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${hyk_zdn_dekl}"
    BEFORE sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_KnANumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat) VALUES (${hyk_zdn_zal}, 1, 0, 3, 'FS-7/05/2016', 76000, 0)"
        && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) VALUES (${hyk_zdn_zal}, 1, 1, 23, 1, 100, 23)"
    AFTER sql "SELECT 'wiersz ' || printf('%.0f', PEV_StawkaPod) || '/' || PEV_FlagaVat || ' netto ' || printf('%.2f', PEV_Netto) || ' vat ' || printf('%.2f', PEV_Vat) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = ${hyk_zdn_zal} AND PEV_Lp = 2"
       && --script ${CMAKE_BINARY_DIR}/tests/hyk_zdn_otworz.txt VAT_7 --podnag @ID@ --request 2
    EXPECT "> edit ?bqWierzyciel 1 ${kolumna} ${kwota}"
           "${sumy}"
           "> press ?Cli_Zapisz"
           "wiersz ${wiersz}"
           "> press ?VatZDTab"
           "${sumy}"
    UNEXPECTED "[E]"
               "[2862]"
               "hyk:")
endforeach()
