# The summary window's life cycle on VAT-UE (1): a primed header that cannot be removed when the
# window is left (another program holds the write lock) asks warning 18: retry, stay, or keep it as
# saved.
hyk_script_test(hyk_zapis_blokada_nowa_ue1
  RUNNER zapis_pod_blokada.sh
  ARGS VAT7LISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/zapis_blokada_nowa_ue1.txt
       "${hyk_bez_pozycji}"
       @EXPECT@
       @UNEXPECTED@
       "DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689) AND PON_Wersja > 1"
  EXPECT "${hyk_ostrzezenie_18}"
         "= Nie"
         "== Deklaracje [VAT7Lista] =="
         "| Bufor | 1"
         "== stored =="
         "bez pozycji 1"
  UNEXPECTED "[8090]"
             "[8450]"
  TIMEOUT 300)
