# The NAD-ZP annex of the VAT-7D windows from version 2 to 4 (Strona 3 holds the refund requests)
# follows box 79 at each save. A credited overpayment (advances 300 over a tax of 0, box 63 "1.
# tak", box 64 200) writes the annex (7713, tax kind 22, version 2, number 1) with its amount in
# item 11 at position 8, box 79 stored as 1, the negative typed advance as 0. Each case:
# name|version|year|quarter.
set(hyk_vat7d_nadzp_zapytanie
    "SELECT 'nadzp ' || (SELECT coalesce(group_concat(P.PON_GIDTyp || '/' || P.PON_TypPodatku || '/' || P.PON_Wersja || '/' || P.PON_Numer || ' ' || printf('%d@%d=%.2f', E.POE_GIDLp, E.POE_Pozycja, E.POE_KwotaL)), 'none') FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 11 WHERE P.PON_GIDTyp = 7713 AND P.PON_Glowna = @ID@) || ', zz/zt ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp IN (2770, 2771) AND PON_Glowna = @ID@) || ', 136/170/174/175 ' || (SELECT trim(MAX(CASE WHEN POE_GIDLp = 136 THEN POE_Opis END)) || printf('/%.2f/%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 170 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 174 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 175 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDTyp = 7712 AND POE_GIDNumer = @ID@)")
foreach(przypadek IN ITEMS "d3|3|2012|4" "d4|4|2013|1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 rok)
  list(GET p 3 kwartal)
  hyk_script_test(hyk_script_vat7d_nadzp_zapis_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_nadzp_zapis.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}"
    EXPECT "> type ?VAT7:Liczba_175 200"
           "nadzp 7713/22/2/1 11@8=200.00, zz/zt 2, 136/170/174/175 1/0.00/300.00/200.00"
    UNEXPECTED "does not take that" "[8090]"
    AFTER sql "${hyk_vat7d_nadzp_zapytanie}")
endforeach()

# Box 63 set to "2. nie" on the next save: box 79 is 2, the NAD-ZP annex goes, the VAT-ZZ and VAT-ZT
# annexes of the same declaration stay.
hyk_script_test(hyk_script_vat7d_nadzp_usun
  EXPORT VAT7LISTA
  SCRIPT vat7d_nadzp_usun.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 3 AND PON_Rok = 2012 AND PON_Miesiac = 4"
  EXPECT "> press ?NadZPTab" "?NadZP:KwotaNadplat spin = 200.00" "> select ?VAT7:Liczba_151 2"
         "nadzp none, zz/zt 2, 136/170/174/175 2/0.00/300.00/0.00"
  UNEXPECTED "does not take that" "[8090]"
  AFTER sql "${hyk_vat7d_nadzp_zapytanie}")

# The NAD-ZP annex of VAT-7D (4) keeps its justification: typed on its tab, saved with the credited
# overpayment, it is the annex header's text and shows again when the declaration is opened anew.
# The annex begins with the company's taxpayer block at the positions of the annexes other than
# ORD-ZU (NIP 1, kind 101, names 4 and 5, REGON 7, filling date 109), then "Kwota nadpłaty" at 8.
hyk_script_test(hyk_script_vat7d_nadzp_uzasadnienie_d4
  EXPORT VAT7LISTA
  SCRIPT vat7d_nadzp_uzasadnienie.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 4 AND PON_Rok = 2013 AND PON_Miesiac = 1"
  EXPECT "> type ?NadZP:TrescUzasadnienia Nadpłata zaliczek za luty"
         "> press ?Cli_Zapisz"
         "> press ?Change"
         "> press ?NadZPTab"
         "?NadZP:TrescUzasadnienia text = Nadpłata zaliczek za luty"
         "nadzp 1 [Nadpłata zaliczek za luty] 1@1 Nip, 2@101 Rodzaj podatnika, 3@4 Nazwa pełna, 4@5 Nazwa skrócona, 5@7 Regon, 10@109 Data wypełnienia formularza, 11@8 Kwota nadpłaty=200.00"
  UNEXPECTED "does not take that" "[8090]" "hyk:"
  AFTER sql "SELECT 'nadzp ' || P.PON_Numer || ' [' || P.PON_TrescUzasadnienia || '] ' || (SELECT group_concat(x, ', ') FROM (SELECT E.POE_GIDLp || '@' || E.POE_Pozycja || ' ' || E.POE_Nazwa || CASE WHEN E.POE_GIDLp = 11 THEN printf('=%.2f', E.POE_KwotaL) ELSE '' END AS x FROM HYK.PodElem E WHERE E.POE_GIDTyp = 7713 AND E.POE_GIDNumer = P.PON_GIDNumer ORDER BY E.POE_GIDLp)) FROM HYK.PodNag P WHERE P.PON_GIDTyp = 7713 AND P.PON_Glowna = @ID@")
