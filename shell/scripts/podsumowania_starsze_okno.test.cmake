# Two rules of the older summary windows (VAT-UE (4), VAT-UEK (4) and the VAT-UE (3) derived from
# them), each on the demo's declaration in "Bufor" of a month without a correction:
# - anulowanie_zatwierdzajacy: a declaration approved by another operator and then cancelled keeps,
#   stored, the operator who approved it (the save clears the approver only in "Bufor"); ID_SQL
#   approves it as KSIEGOWA (operator 2), the current operator cancels and saves it;
# - regon_osoby: a natural person's REGON is disabled with the full name, and enabled again for a
#   company.
foreach(forma IN ITEMS "ue4|VAT_UE_4|17|7686|6" "uek4|VAT_UEK_4|18|7689|6" "ue3b|VAT_UE_3B|17|7686|5")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 eksport)
  list(GET forma 2 rodzaj)
  list(GET forma 3 typ)
  list(GET forma 4 wersja)
  set(bufor "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_TypPodatku = ${rodzaj} AND PON_Status = 0")
  hyk_script_test(hyk_script_anulowanie_zatwierdzajacy_${nazwa}
    EXPORT ${eksport}
    SCRIPT anulowanie_zatwierdzajacy.txt
    ARGS --podnag @ID@ --request 2 "${rodzaj}"
    ID_SQL "UPDATE HYK.PodNag SET PON_Status = 2, PON_OpeZatTyp = 128, PON_OpeZatFirma = PON_GIDFirma, PON_OpeZatNumer = 2, PON_OpeZatLp = 0 WHERE PON_GIDNumer = (${bufor}) RETURNING PON_GIDNumer"
    AFTER sql "SELECT 'stan ' || PON_Status || ' zatwierdzil ' || PON_OpeZatTyp || '/' || PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "?sStatus droplist = Anulowana"
           "> press ?Cli_Zapisz"
           "stan 3 zatwierdzil 128/2"
    UNEXPECTED "[8451]")
  hyk_script_test(hyk_script_regon_osoby_${nazwa}
    EXPORT ${eksport}
    SCRIPT regon_osoby.txt
    ARGS --podnag @ID@ --request 2 "${rodzaj}"
    ID_SQL "${bufor}"
    EXPECT "> press ?Option1:Radio2"
           "?sRegon entry = 146893016 (disabled)  \"REGON\""
           "> press ?Option1:Radio1"
           "?sRegon entry = 146893016  \"REGON\"")
endforeach()
