# The same on the demo's stored VAT-7 (15): the box typed before the generation is not stored by it,
# and having written the annex the window is left only by saving (102), so the end of the input
# leaves it open and the box stays as stored.
hyk_script_test(hyk_script_zd_ksieg_generuj_zapisana
  EXPORT VAT_7
  SCRIPT zd_ksieg_generuj_zapisana.txt
  RC 1
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 16 AND PON_Rok = 2015 AND PON_Miesiac = 11"
  AFTER sql "SELECT 'pole 59 ' || printf('%.2f', POE_KwotaL) AS wynik FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 59"
  EXPECT "== Deklaracja VAT-7 (15) [VAT_7_15] =="
         "> type ?VAT7:Liczba_59 123"
         "?VAT7:Liczba_59 spin = 123.00"
         "> press ?btnPrzelczVATZD"
         "> close"
         "! [102]"
         "left without closing"
         "pole 59 8000.00"
  UNEXPECTED "[8090]"
             "[E]"
             "? [")
