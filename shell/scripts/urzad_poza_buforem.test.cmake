# A summary declaration out of "Bufor" (set to "Zaakceptowana" by ID_SQL) keeps its office acronym
# readable: the entry is read-only with the other entries of the general tab, never greyed out as
# the office button beside it is; only a view (no request) disables it. Per form: name, call, tax
# kind argument, the declaration.
foreach(forma IN ITEMS "ue1|VAT_UE||9116" "ue2|VAT_UE_2|11|9113" "ue5|VAT_UE_5|17|9007" "uek1|VAT_UEK||9117"
                       "vat27_2|VAT_27_2|26|9017" "vat27k1|VAT_27K_1|25|9120")
  hyk_case("${forma}" nazwa eksport rodzaj id)
  hyk_script_test(hyk_script_urzad_poza_buforem_${nazwa}
    EXPORT ${eksport}
    SCRIPT urzad_poza_buforem.txt
    ARGS --podnag @ID@ --request 2 ${rodzaj}
    ID_SQL "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ${id} RETURNING PON_GIDNumer"
    EXPECT "?sStatus droplist = Zaakceptowana"
           "?USButton button"
           "?sUrzad entry = US W-wa Śródmieście (read-only)"
    UNEXPECTED "[E]")
endforeach()
hyk_script_test(hyk_script_urzad_poza_buforem_podglad
  EXPORT VAT_UE
  SCRIPT urzad_poza_buforem.txt
  ARGS --podnag 9116
  EXPECT "?sUrzad entry = US W-wa Śródmieście (disabled) (read-only)")
