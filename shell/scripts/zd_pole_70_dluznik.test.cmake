# Box 70 "1. tak" announces the creditor's VAT-ZD notification: a return whose VAT-ZD holds only the
# debtor's correction (no notification is filed for it) is refused by name at acceptance and stays
# in "Bufor", so no file announces a notification it lacks.
hyk_script_test(hyk_script_zd_pole_70_dluznik
  EXPORT VAT_7
  SCRIPT zd_pole_70_dluznik.txt
  NEWDB init
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/zd_dluznik_dowod_import.txt LISTAREJESTRVAT 0 0 0
      && --script ${CMAKE_CURRENT_LIST_DIR}/zd_pole_70_dluznik_7.txt VAT7LISTA
      && --script ${CMAKE_CURRENT_LIST_DIR}/zd_pole_70_dluznik_dok.txt VAT_7 --podnag 1 --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 10"
  ARGS --podnag @ID@ --request 2
  AFTER sql "SELECT 'status ' || PON_Status || ', pole 70 ' || (SELECT ifnull(nullif(trim(POE_Opis), ''), printf('%.0f', POE_KwotaL)) FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 195) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
     && sql "SELECT 'dokumenty dluznika ' || count(*) FROM HYK.TraNag WHERE TRN_TrNTyp = 34"
  EXPECT "! [2861] Poz. 70 \"1. tak\" zgłasza zawiadomienie VAT-ZD wierzyciela (art. 89a ust. 1a), a załącznik VAT-ZD deklaracji nie ma pozycji wierzyciela"
         "status 0, pole 70 1"
         "dokumenty dluznika 1"
  UNEXPECTED "hyk:")
