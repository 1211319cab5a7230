# The older declaration list on the sample: every year, the VAT-ZD sub-list, and its last page
# with the sample's VAT-7 of June 2026.
hyk_script_test(hyk_script_vat7lista_starsza
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vat7lista_starsza.txt
  EXPECT "== Deklaracje [VAT7Lista_Nowa_VAT7Kor] =="
         "1: VAT-ZD |  | 2026.06 | 2 | 20.07.2026 | Zatwierdzona"
         "> key ?List End"
         "VAT-7 | 2026.06 | 20.07.2026 | Zatwierdzona | ")
