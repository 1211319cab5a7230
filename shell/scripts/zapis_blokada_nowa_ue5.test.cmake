# The summary window's life cycle on VAT-UE (5): a primed header that cannot be removed when the
# window is left (another program holds the write lock) asks warning 18: retry, stay, or keep it as
# saved.
hyk_script_test(hyk_zapis_blokada_nowa_ue5
  RUNNER zapis_pod_blokada.sh
  ARGS VAT7LISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/zapis_blokada_nowa_ue5.txt
       "${hyk_bez_pozycji}"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "${hyk_ostrzezenie_18}"
         "= Tak"
         "${hyk_ostrzezenie_18}"
         "= Anuluj"
         "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "== Deklaracje [VAT7Lista] =="
         "== stored =="
         "bez pozycji 0"
  UNEXPECTED "[8090]"
  TIMEOUT 300)
