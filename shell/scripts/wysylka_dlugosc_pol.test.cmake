# The e-sending items another program stored longer than the form's fields open cut to them: the
# reference number shows its first 64 characters (VAT-7 (13), the demo's declaration in "Bufor").
string(REPEAT "R" 64 ref64)
hyk_script_test(hyk_script_wysylka_dlugosc_pol_7_13
  EXPORT VAT_7
  SCRIPT wysylka_dlugosc_pol.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "UPDATE HYK.PodElem SET POE_Opis = '${ref64}XYZ' WHERE POE_GIDLp = 161 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 14 AND PON_Status = 0 LIMIT 1) RETURNING POE_GIDNumer"
  EXPECT "?RefId entry = ${ref64} (read-only)"
  UNEXPECTED "XYZ")
