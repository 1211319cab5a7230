# Numbers outside the exact decimal range and statements nested beyond the adapter's limit end
# with an error message and status 1, never a signal.
string(REPEAT "(" 8000 HYK_NAWIASY_OTWARTE)
string(REPEAT ")" 8000 HYK_NAWIASY_ZAMKNIETE)
hyk_script_test(hyk_script_sql_zagniezdzenie
  EXPORT sql
  NEWDB init
  RC 1
  ARGS "select ${HYK_NAWIASY_OTWARTE}1${HYK_NAWIASY_ZAMKNIETE}"
  EXPECT "some part of the statement is nested too deeply")
hyk_script_test(hyk_script_sql_poza_zakresem
  EXPORT sql
  NEWDB init
  RC 1
  ARGS "select round(1e-200,2)"
  EXPECT "round: value out of range for exact decimal arithmetic")
