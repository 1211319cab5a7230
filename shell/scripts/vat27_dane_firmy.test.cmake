# A new VAT-27 (2) takes its taxpayer from the company's unit (the first by its position while the
# declaration has no NIP): NIP, name and REGON of a company; surname, first name and birth date of
# a natural person, whose unit name reads "Surname, First-name" (one blank after the comma
# skipped, a second comma ending the first name); the signatory's first name, surname and
# telephone; and the unit's VAT office with its code and, in box 6, its name and the line that
# follows it. The saved items are read back: "NAME|BEFORE|ITEMS 1, 6, 9, 21-23, 52-56".
set(hyk_vat27_jednostka_osoba "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_DataUrodzenia = 62000, FRM_Nazwa = ")
foreach(przypadek IN ITEMS
        "spolka|UPDATE HYK.Urzedy SET URZ_Nazwa1 = 'ul. Sienna 52' WHERE URZ_GIDNumer = 1|1=525-249-86-34 / 6=Urząd Skarbowy Warszawa-Śródmieście ul. Sienna 52 / 9=HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ / 21=Anna / 22=Nowak / 23=22 555 01 12 / 55=1438 / 56=146893016"
        "osoba|${hyk_vat27_jednostka_osoba}'Kowalska-Nowak, Anna, z d. Wiśniewska'|1=525-249-86-34 / 6=Urząd Skarbowy Warszawa-Śródmieście / 9=Kowalska-Nowak Anna @URODZONA@ / 21=Anna / 22=Nowak / 23=22 555 01 12 / 52=Kowalska-Nowak / 53=Anna / 54=@URODZONA_D@ / 55=1438"
        "osoba_bez_odstepu|${hyk_vat27_jednostka_osoba}'Kowalski,Jan'|1=525-249-86-34 / 6=Urząd Skarbowy Warszawa-Śródmieście / 9=Kowalski Jan @URODZONA@ / 21=Anna / 22=Nowak / 23=22 555 01 12 / 52=Kowalski / 53=Jan / 54=@URODZONA_D@ / 55=1438"
        "pierwsza_jednostka|INSERT INTO HYK.Firma (FRM_Pozycja, FRM_DataArc, FRM_Nip, FRM_Nazwa, FRM_RodzajPodatnika, FRM_UrzNumerVAT, FRM_OsobaImie, FRM_OsobaNazwisko, FRM_OsobaTelefon, FRM_Regon) VALUES (0, 0, '521-000-00-00', 'Oddział Pierwszy', 1, 2, 'Ewa', 'Zielińska', '600 100 200', '000000001'), (2, 0, '521-000-00-01', 'Oddział Drugi', 1, 1, 'Jan', 'Lis', '600 100 201', '000000002')|1=521-000-00-00 / 6=Pierwszy Mazowiecki Urząd Skarbowy w Warszawie / 9=Oddział Pierwszy / 21=Ewa / 22=Zielińska / 23=600 100 200 / 55=1471 / 56=000000001")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 przed)
  list(GET przypadek 2 pozycje)
  string(REPLACE "@URODZONA@" "1970-09-28" pozycje "${pozycje}")
  string(REPLACE "@URODZONA_D@" "62000" pozycje "${pozycje}")
  hyk_script_test(hyk_script_vat27_dane_firmy_${nazwa}
    EXPORT VAT_27_2 ARGS --request 1 26
    SCRIPT vat27_dane_firmy.txt
    BEFORE sql "${przed}"
    EXPECT "> press ?Cli_Zapisz" "${pozycje}"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT group_concat(POE_GIDLp || '=' || POE_Opis, ' / ') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 7697 AND PON_Rok = 2026 AND PON_Miesiac = 10 AND POE_GIDLp IN (1, 6, 9, 21, 22, 23, 52, 53, 54, 55, 56) ORDER BY POE_GIDLp)")
endforeach()
