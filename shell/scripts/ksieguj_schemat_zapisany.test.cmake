# A declaration posted right after its posting scheme was chosen, with no save in between, is
# stored with the scheme its pre-postings came from (the posting stores it; the payroll
# declarations' case is place_korekta_ksiegowanie): the sample's VAT-7 (8), accepted and posted.
hyk_script_test(hyk_script_ksieguj_schemat_zapisany
  EXPORT VAT_7
  SCRIPT ksieguj_schemat_zapisany.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 9"
  AFTER sql "SELECT 'zaksiegowana ' || PON_Zaksiegowano || ', schemat ' || PON_SchematNumer || ' ' || (SELECT SCH_Nazwa FROM HYK.SchematyNag WHERE SCH_GIDNumer = PON_SchematNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7 (8) [VAT_7_8] =="
         "> press ?KsiegujButton"
         "zaksiegowana 1, schemat 1 VAT-7 rozliczenie"
  UNEXPECTED "[2861]" "[E]" "hyk:")
