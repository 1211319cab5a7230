# The general tab's display fields only show what the form fills in: the computed sales-structure
# ratio, the three operators and the e-sending state refuse typing, and so does the accounting
# identifier of the posting tab. Typed, the computed ratio used to change the deducted input tax
# (box 40, item 48) and the tax to pay against the ratio stored in the header. A stored declaration
# in "Bufor" (for the identifier, "Zaakceptowana") with a ratio below 100 %: each field is typed,
# then the declaration is saved; the script stops at the refusal, and the stored ratio and box 40
# stay as they were (on VAT-7 (14) to (10), VAT-7K (8) to (3), VAT-7D (4): the forms of the sample
# with a ratio below 100 %). Each case: name|PON_GIDNumer|field|typed text|ratio and box 40 as
# stored|title.
foreach(przypadek IN ITEMS
    "7_14|9078|nStrukturaSprzedazy|50|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_identyfikator|9078|DZKIdentyfikator|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_wprowadzil|9078|sWprowadzil|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_zmodyfikowal|9078|sZmodyfikowal|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_zatwierdzil|9078|sZatwierdzil|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_status_upo|9078|sStatusUPO|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_refid|9078|RefId|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_rejestracja|9078|dataWyslaniaUPO|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_14_potwierdzenie|9078|dataOdebraniaUPO|ZZZ|97.00 3123.00|VAT-7 (14) [VAT_7_14]"
    "7_13|9074|nStrukturaSprzedazy|50|97.00 3347.00|VAT-7 (13) [VAT_7_13]"
    "7_10|9088|nStrukturaSprzedazy|50|98.00 1617.00|VAT-7 (10) [VAT_7_10]"
    "7k8|9080|nStrukturaSprzedazy|50|97.00 8924.00|VAT-7K (8) [VAT_7K_8]"
    "7k3|9090|nStrukturaSprzedazy|50|98.00 15954.00|VAT-7K (4) [VAT_7K_3]"
    "7d4|9095|nStrukturaSprzedazy|50|97.00 8547.00|VAT-7D (4) [VAT_7D_4]")
  hyk_case("${przypadek}" nazwa id POLE WARTOSC zapisane tytul)
  # The accounting identifier stands on the posting tab, which an accepted declaration opens.
  set(ZAKLADKA 1)
  set(status 0)
  if(POLE STREQUAL "DZKIdentyfikator")
    set(ZAKLADKA 5)
    set(status 1)
  endif()
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_pola_podgladu_ogolne_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/pola_podgladu_ogolne.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_pola_podgladu_ogolne_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    RC 1
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE PON_GIDNumer = ${id}"
    ARGS --podnag ${id} --request 2
    AFTER sql "SELECT 'zapisane ' || printf('%.2f', PON_StrukturaSprzedazy) || ' ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 48)) FROM HYK.PodNag WHERE PON_GIDNumer = ${id}"
    EXPECT "== Deklaracja ${tytul} =="
           "(read-only)"
           "> type ?${POLE} ${WARTOSC}"
           "?${POLE} does not take that"
           "zapisane ${zapisane}"
    UNEXPECTED "> press ?Cli_Zapisz"
               "[E]")
endforeach()
