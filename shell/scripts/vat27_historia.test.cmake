# The VAT-27 (2) forms, plain and grouped, keep the history of operations on their declarations:
# 11 for a saved new one, 12 for a saved change, 13 for a deletion; a status chosen in the list is
# written at once and its 12 follows when the window is left. The grouped form of version 1 keeps
# none. The demo's VAT-27 (2) correction in "Bufor" is changed, accepted and deleted; the grouped
# forms work on a copy of the demo's accepted filing made their own declaration in "Bufor".
# "NAME|EXPORT|REQUEST|SCRIPT|PON_WERSJA OF THE DECLARATION|HISTORY".
set(hyk_vat27_kopia "sql;INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77000 + W.w, PON_TypPodatku, CASE W.w WHEN 2 THEN 2017 ELSE 2026 END, CASE W.w WHEN 2 THEN 6 ELSE 8 END, 0, W.w, 1, 0, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag, (SELECT 2 AS w UNION SELECT 4) AS W WHERE PON_GIDTyp = 7697 AND PON_Wersja = 3 AND PON_Status = 1")
foreach(przypadek IN ITEMS
        "zmiana|VAT_27_2|2|vat27_telefon|3|12"
        "usuniecie|VAT_27_2|3|vat27_usun|3|13"
        "akceptacja|VAT_27_2|2|vat27_akceptacja|3|12"
        "grupowana_zmiana|VAT_27_2GRP|2|vat27_telefon|4|12"
        "grupowana_usuniecie|VAT_27_2GRP|3|vat27_usun|4|13"
        "grupowana_1_zmiana|VAT_27_1GRP|2|vat27_telefon|2|-"
        "grupowana_1_usuniecie|VAT_27_1GRP|3|vat27_usun|2|-")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 zadanie)
  list(GET przypadek 3 skrypt)
  list(GET przypadek 4 wersja)
  list(GET przypadek 5 historia)
  hyk_script_test(hyk_script_vat27_historia_${nazwa}
    EXPORT ${eksport} ARGS --podnag @ID@ --request ${zadanie} 26
    SCRIPT ${skrypt}.txt
    BEFORE ${hyk_vat27_kopia}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    EXPECT "historia ${historia}"
    UNEXPECTED "[8090]" "[E]" "[2862]" "hyk:"
    AFTER sql "SELECT 'historia ' || ifnull(group_concat(HOP_Kod, ' '), '-') FROM HYK.HistoriaOperacji WHERE HOP_ObiTyp = 7697 AND HOP_ObiNumer = @ID@")
endforeach()
# A new VAT-27 (2) saved: one entry 11 for it.
hyk_script_test(hyk_script_vat27_historia_nowa
  EXPORT VAT_27_2 ARGS --request 1 26
  SCRIPT vat27_zapisz.txt
  EXPECT "> press ?Cli_Zapisz" "historia 11"
  UNEXPECTED "[8090]" "[E]" "[2862]" "hyk:"
  AFTER sql "SELECT 'historia ' || ifnull(group_concat(HOP_Kod, ' '), '-') FROM HYK.HistoriaOperacji WHERE HOP_ObiTyp = 7697 AND HOP_ObiNumer = (SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7697)")
