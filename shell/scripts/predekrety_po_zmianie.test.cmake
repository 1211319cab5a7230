# Pre-postings made by a payroll declaration's scheme follow its amounts: typed again after the
# scheme was chosen, the save makes them again (as it makes the payment again) and "Księguj" posts
# the amounts the declaration holds. Lines changed by hand stay: the save says they no longer
# match, "Księguj" refuses naming them, and the scheme chosen again makes them again.
set(hyk_pit4_grudzien "FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 12 ORDER BY PDT_GIDLp")
set(hyk_pit4_platnosc "SELECT 'platnosc ' || printf('%.2f', TRP_Kwota) FROM HYK.TraPlat JOIN HYK.PodNag ON PON_GIDTyp = TRP_GIDTyp AND PON_GIDNumer = TRP_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 12")
# A new company's PIT-4 of 12/2026: 800 and 16 pre-posted, the tax typed as 900, posted.
hyk_script_test(hyk_predekrety_po_zmianie_pit4
  EXPORT DEKLLISTA
  SCRIPT predekrety_po_zmianie_pit4.txt
  NEWDB init
  DAY 2027-01-03
  AFTER sql "SELECT 'predekret', PDT_GIDLp, PDT_KontoDebet, PDT_KontoCredit, printf('%.2f', PDT_Kwota), PON_Zaksiegowano ${hyk_pit4_grudzien}"
     && sql "${hyk_pit4_platnosc}"
  EXPECT "predekret	1	231	225	900.00	1"
         "predekret	2	225	760	16.00	1"
         "platnosc 884.00"
  UNEXPECTED "[2861]" "[E]" "hyk:" "predekret	1	231	225	800.00")
# The same with the first line's description changed by hand before the tax was typed as 900.
hyk_script_test(hyk_predekrety_po_zmianie_recznie
  EXPORT DEKLLISTA
  SCRIPT predekrety_po_zmianie_recznie.txt
  NEWDB init
  DAY 2027-01-03
  AFTER sql "SELECT 'predekret', PDT_GIDLp, PDT_KontoDebet, PDT_KontoCredit, printf('%.2f', PDT_Kwota), PDT_Opis, PON_Zaksiegowano ${hyk_pit4_grudzien}"
  EXPECT "> type ?PIT4:KWOTA_POBRANYPODATEK 900"
         "> press ?Cli_Zapisz"
         "! [2861] Nie utworzono ponownie predekretów deklaracji: predekrety utworzone ze schematu zmieniono ręcznie, a kwoty deklaracji zmieniły się od ich utworzenia; nie odpowiadają im: Podatek pobrany (231 / 225): 800.00, z kwot deklaracji 900.00. Wybierz schemat ponownie, aby utworzyć je z obecnych kwot."
         "> press ?Ksieguj:Button"
         "! [2861] Nie można zaksięgować deklaracji: predekrety utworzone ze schematu zmieniono ręcznie, a kwoty deklaracji zmieniły się od ich utworzenia; nie odpowiadają im: Podatek pobrany (231 / 225): 800.00, z kwot deklaracji 900.00."
         "> select ?sSchemat 2"
         "> press ?Ksieguj:Button"
         "predekret	1	231	225	900.00	Podatek pobrany	1"
         "predekret	2	225	760	16.00	Wynagrodzenie płatnika	1"
  UNEXPECTED "[E]" "hyk:" "grudzień	1")
# The sample's November: the original (4502 on the tests' day) posted, its correction pre-posted at
# 4600 and then typed as 4700: posted at what it adds now (198), its payment, not at 98.
hyk_script_test(hyk_predekrety_po_zmianie_korekta
  EXPORT DEKLLISTA
  SCRIPT predekrety_po_zmianie_korekta.txt
  AFTER sql "SELECT 'predekret', PON_Korekta, PDT_KontoDebet, PDT_KontoCredit, printf('%.2f', PDT_Kwota), PON_Zaksiegowano FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 ORDER BY PON_GIDNumer, PDT_GIDLp"
     && sql "SELECT 'platnosc ' || printf('%.2f', TRP_Kwota) FROM HYK.TraPlat JOIN HYK.PodNag ON PON_GIDTyp = TRP_GIDTyp AND PON_GIDNumer = TRP_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 AND PON_Korekta = 1"
  EXPECT "predekret	0	231	225	4502.00	1"
         "predekret	1	231	225	198.00	1"
         "platnosc 198.00"
  UNEXPECTED "[2861]" "[E]" "hyk:" "225	98.00")
# A correction pre-posted before its original was posted: its scheme's choice says the original is
# not posted and then will not be; the original's scheme chosen afterwards says so too. Both stay
# pre-posted (the choice is the user's).
hyk_script_test(hyk_predekrety_korekta_przed_pierwotna
  EXPORT DEKLLISTA
  SCRIPT predekrety_korekta_przed_pierwotna.txt
  AFTER sql "SELECT 'predekret', PON_Korekta, printf('%.2f', PDT_Kwota) FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 11 ORDER BY PON_GIDNumer, PDT_GIDLp"
  EXPECT "> select ?List 2"
         "> select ?sSchemat 2"
         "! [2862] Wcześniejsza deklaracja tego okresu PIT-4-1/11/2026 nie jest zaksięgowana: predekrety tej deklaracji ujmują zobowiązanie całego okresu, a tamtej nie będzie można zaksięgować."
         "> select ?List 1"
         "> select ?sSchemat 2"
         "! [2862] Późniejsza deklaracja tego okresu PIT-4-2/11/2026 ma już predekrety i ujmuje zobowiązanie całego okresu: tej deklaracji nie będzie można zaksięgować"
         "predekret	0	4502.00"
         "predekret	1	4600.00"
  UNEXPECTED "[E]" "hyk:")
# A user-defined declaration (DEMO-VAT of November 2026) accepted and pre-posted by its scheme
# (5805.20), its value changed since by another program (6000): "Księguj" posts the value it holds.
hyk_script_test(hyk_predekrety_po_zmianie_pon
  EXPORT PONLISTA
  ARGS 0
  SCRIPT predekrety_po_zmianie_pon_b.txt
  BEFORE sql "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT księgowanie', 'VAT')"
      && sql "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES (2, 1, '221-1', '222', 'VAT należny', 11)"
      && --script "${CMAKE_SOURCE_DIR}/shell/scripts/predekrety_po_zmianie_pon_a.txt" PONLISTA 0
      && sql "UPDATE HYK.PodElem SET POE_KwotaL = 6000 WHERE POE_GIDTyp = 7691 AND POE_Pozycja = 11 AND POE_GIDNumer = (SELECT PDT_GIDNumer FROM HYK.Predekrety WHERE PDT_GIDTyp = 7691)"
  AFTER sql "SELECT 'predekret', PDT_KontoDebet, PDT_KontoCredit, printf('%.2f', PDT_Kwota), PON_Zaksiegowano FROM HYK.Predekrety JOIN HYK.PodNag ON PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PDT_GIDTyp = 7691"
  EXPECT "> press ?KsiegujButton"
         "predekret	221-1	222	6000.00	1"
  UNEXPECTED "[2861]" "[E]" "hyk:" "5805.20	1")
