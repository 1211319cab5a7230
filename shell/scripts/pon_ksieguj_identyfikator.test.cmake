# The "Księgowość" tab of a declaration: the journal chosen from the host's journals (the scheme's
# VAT after the pre-posting), the pre-posting buttons "Nowy", "Karta" and "Usuń"; after
# "Księguj" the field "Id. księgowy:" shows the identifier of the journal entry the posting made,
# and the field and its prompt are hidden where the configuration shows no identifiers. Each case:
# name|the configuration's switch|texts expected after posting|a text not expected.
foreach(przypadek IN ITEMS "tak|1|?DZKIdentyfikator entry = VAT/|[8090]"
                           "nie|0|?PON:NieKsiegowac check|?DZKIdentyfikator")
  hyk_case("${przypadek}" nazwa identyfikatory po nieoczekiwany)
  hyk_script_test(hyk_script_pon_ksieguj_identyfikator_${nazwa}
    EXPORT PONLISTA
    SCRIPT pon_ksieguj_identyfikator.txt
    ARGS 0
    BEFORE sql "INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT księgowanie', 'VAT')"
        && sql "INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, SCE_Element) VALUES (2, 1, '221-1', '222', 'VAT należny', 11)"
        && sql "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = '${identyfikatory}' WHERE USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'IdentyfikatoryKsiegowe'"
    AFTER sql "SELECT 'zapis ' || DZK_Symbol || ' ' || substr(DZK_Identyfikator, 1, 4) || ', deklaracja ' || PON_Zaksiegowano FROM HYK.Dziennik JOIN HYK.Zrodla ON ZRO_DTNumer = DZK_GIDNumer JOIN HYK.PodNag ON PON_GIDNumer = ZRO_TrnNumer AND PON_GIDTyp = ZRO_TrnTyp WHERE PON_GIDTyp = 7691"
    EXPECT "?PON:Dziennik droplist = VAT (VAT | KSG | BNK)"
           "?Insert button \"Nowy\""
           "?Change button \"Karta\""
           "> press ?KsiegujButton"
           "${po}"
           "zapis VAT VAT/, deklaracja 1"
    UNEXPECTED "${nieoczekiwany}" "[E]")
endforeach()
