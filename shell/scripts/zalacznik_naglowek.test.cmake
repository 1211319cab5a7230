# An annex row is the main declaration's header with the main declaration's own fields cleared and
# the fields it is filed with carried: a main declaration excluded from posting, with remarks, a
# source, a document feature and an estimated ratio gets its protocol number typed and is saved;
# every annex row it writes holds the exclusion, the protocol number, the remarks and the correction
# number (the base of a computed correction) of the main declaration and neither its source nor its
# feature. Every form version that writes annexes: its VAT-ZD annex, or its ORD-ZU (a correction,
# box 137 stored as 1) where it has no VAT-ZD, and the ORD-ZU and VAT-ZZ annexes it writes beside a
# VAT-ZD (VAT-7 (19) only shows its VAT-ZZ).
# The editions of VAT-7 (17) are opened by their own procedures; VAT-7 (19), of which the sample has
# no declaration, on the sample's VAT-7 (18) stored as of that version, in 2019 (its file's first year).
# Each case: name|id|box stored as 1 (0: none)|annex types|correction[|procedure and its
# arguments[|more of the header]].
foreach(przypadek IN ITEMS "vat7_11|9089|137|2769|0" "vat7_12|9072|137|2769|0" "vat7_13|9074|0|7714|0"
                           "vat7_14|9078|0|7714|0" "vat7_15|9070|0|7714|0" "vat7_16|9064|0|7714|0"
                           "vat7_17|9043|0|7714|0" "vat7_17_korekta|9052|0|2769,7714|9045"
                           "vat7_17_2018|9055|0|2769,7714|9047|VAT_7_17_2018 2017 12"
                           "vat7_17_2018b|9052|0|2769,7714|9045|VAT_7_17_2018B 2017 11"
                           "vat7_18_vatzz|9049|0|2770,7714|0" "vat7_19|9049|0|7714|0||, PON_Wersja = 20, PON_Rok = 2019"
                           "vat7_20|9004|0|7714|0"
                           "vat7k_5|9091|137|2769|0" "vat7k_6|9073|137|2769|0" "vat7k_7|9076|0|7714|0"
                           "vat7k_8|9080|0|7714|0" "vat7k_9|9068|0|7714|0" "vat7k_10|9066|0|7714|0"
                           "vat7k_11|9058|0|7714|0" "vat7k_12|9060|0|7714|0" "vat7k_13|9062|0|7714|0"
                           "vat7k_14|9011|0|7714|0"
                           "vat7d_2|9093|137|2769|0" "vat7d_3|9094|137|2769|0" "vat7d_4|9095|0|7714|0"
                           "vat7d_5|9097|0|7714|0" "vat7d_6|9099|0|7714|0" "vat7d_7|9101|0|7714|0"
                           "vat7d_8|9015|0|7714|0")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 id)
  list(GET p 2 pole)
  list(GET p 3 typy)
  list(GET p 4 korekta)
  string(REPLACE "," ";" typy "${typy}")
  hyk_formularz_wiersza(p 5)
  set(oczekiwane)
  foreach(typ IN LISTS typy)
    list(APPEND oczekiwane "zalacznik ${typ} nieksieguj 1 protokol PR/2016/7 uwagi Uwagi do deklaracji zrodlo 0 cecha [] korekta ${korekta}")
  endforeach()
  hyk_script_test(hyk_script_zalacznik_naglowek_${nazwa}
    EXPORT ${procedura}
    ARGS --podnag ${id} --request 2 ${argumenty}
    SCRIPT zalacznik_naglowek.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_NieKsiegowac = 1, PON_Uwagi = 'Uwagi do deklaracji', PON_Zrodlo = 77, PON_CechaOpis = 'Cecha', PON_Szacunkowy = 1${wersja_sql} WHERE PON_GIDNumer = ${id}"
           && sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = ${id} AND POE_GIDLp = ${pole}"
    AFTER sql "SELECT wiersz FROM (SELECT 0 AS k, 'glowna nieksieguj ' || PON_NieKsiegowac || ' protokol ' || PON_NrProtokolu AS wiersz FROM HYK.PodNag WHERE PON_GIDNumer = ${id} UNION ALL SELECT PON_GIDTyp, 'zalacznik ' || PON_GIDTyp || ' nieksieguj ' || PON_NieKsiegowac || ' protokol ' || PON_NrProtokolu || ' uwagi ' || PON_Uwagi || ' zrodlo ' || PON_Zrodlo || ' cecha [' || PON_CechaOpis || '] korekta ' || PON_Korekta FROM HYK.PodNag WHERE PON_Glowna = ${id}) ORDER BY k"
    EXPECT "> press ?Cli_Zapisz"
           "glowna nieksieguj 1 protokol PR/2016/7"
           ${oczekiwane}
    UNEXPECTED "! [" "hyk:")
endforeach()
