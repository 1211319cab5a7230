# The debtor's relief correction (KZDZ) names the purchase as the purchase's own JPK row does, by
# the supplier's number: December's JPK purchase row of the correction has DowodZakupu "ZK 5/2026",
# not the register's own number of the purchase (FZ-1/07/2026).
hyk_script_test(hyk_script_zd_dluznik_dowod
  EXPORT VAT_7K_14
  SCRIPT zd_dluznik_dowod.txt
  NEWDB "init kwartalnie"
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/zd_dluznik_dowod_import.txt LISTAREJESTRVAT 0 0 0
      && --script ${CMAKE_CURRENT_LIST_DIR}/zd_dluznik_dowod_7k.txt VAT7LISTA
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 4"
  ARGS --podnag @ID@ --request 2 2026 4
  AFTER sql "SELECT 'korekta dłużnika ' || TRN_DokumentObcy FROM HYK.TraNag WHERE TRN_TrNTyp = 34"
     && sql "exec HYK.JPK_V7M_Ewidencja 1009, 2026, 12, 100"
  EXPECT "[I] Wygenerowano dokument KZDZ-1/12/2026"
         "korekta dłużnika ZK 5/2026"
         "Beta Hurt S.A.\tZK 5/2026\t2026-12-31"
  UNEXPECTED "FZ-1/07/2026" "hyk:")
