# The company's posting schemes of the payroll declarations: a PIT-4 made on the payroll list, in
# the sample and in a new company, gets its pre-postings from the scheme chosen on the editor's
# accounting tab and "Księguj" posts them on the month's last day (30.06.2026, 82364); the rows read
# back are the scheme's lines with the declaration's amounts, the journal entry and the posted
# header. The docs' example: it runs on the set days and the real date too.
foreach(baza IN ITEMS demo init)
  hyk_script_test(hyk_script_place_ksieguj_schemat_${baza}
    EXPORT DEKLLISTA
    SCRIPT place_ksieguj_schemat.txt
    NEWDB ${baza}
    DAYS
    AFTER sql "SELECT 'predekret', PDT_GIDLp, PDT_KontoDebet, PDT_KontoCredit, printf('%.2f', PDT_Kwota), PDT_Opis, PDT_DataKsiegowania FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 6 ORDER BY PDT_GIDLp"
       && sql "SELECT 'zapis', DZK_Symbol, DZK_Identyfikator, DZK_Opis, PON_Zaksiegowano, PON_Dziennik FROM HYK.Dziennik JOIN HYK.Zrodla ON ZRO_DTNumer = DZK_GIDNumer JOIN HYK.PodNag ON PON_GIDTyp = ZRO_TrnTyp AND PON_GIDNumer = ZRO_TrnNumer WHERE PON_TypPodatku = 3 AND PON_Miesiac = 6"
    EXPECT "> select ?sSchemat 2"
           "?sSchemat droplist = PIT-4 i PIT-8A (<nieokreślony> | PIT-4 i PIT-8A)"
           "> press ?Ksieguj:Button"
           "?DZKIdentyfikator entry = KSG/2026/000001"
           "predekret	1	231	225	1500.00	Podatek pobrany	82364"
           "predekret	2	225	760	5.00	Wynagrodzenie płatnika	82364"
           "zapis	KSG	KSG/2026/000001	PIT-4-1/06/2026	1	KSG"
    UNEXPECTED "[E]" "[2861]" "hyk:")
endforeach()
# Without a scheme chosen "Księguj" is disabled and says what it waits for.
hyk_script_test(hyk_script_place_ksieguj_bez_schematu
  EXPORT DEKLEDYCJA ARGS --podnag @ID@ --request 2
  SCRIPT place_ksieguj_bez_schematu.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 6272 AND PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 9"
  RC 1
  EXPECT "?sSchemat droplist = <nieokreślony> (<nieokreślony> | PIT-4 i PIT-8A)"
         "?Ksieguj:Button is disabled until an entry of ?sSchemat is chosen (select ?sSchemat N first)")
