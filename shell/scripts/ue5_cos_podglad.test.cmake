# The demo's VAT-UE (5) of October 2026 (one call-off stock position, MUELLER) accepted: the
# insert button stays enabled and opens the position editor for viewing (its save disabled), as
# the change button does; the delete button and the additions menu are off; the position is kept.
# The return-movement column shows its check box (empty: no return movement).
hyk_script_test(hyk_script_ue5_cos_podglad
  EXPORT VAT_UE_5
  SCRIPT ue5_cos_podglad.txt
  ARGS --podnag @ID@ --request 2 17
  ID_SQL "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10 RETURNING PON_GIDNumer"
  AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001 AND POE_GIDNumer = @ID@"
  EXPECT "> select ?CurrentTab 6"
         "> 1: DE | 814562397 | MUELLER |  |  | [~check020.ico]"
         "?Insert button"
         "?Delete button \"\" (disabled)"
         "?PopupButton button \"\" (disabled)"
         "> press ?Insert"
         "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "?Cli_Zapisz button \"\" (disabled)"
         "> press ?Change"
         "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "MUELLER"
         "?Cli_Zapisz button \"\" (disabled)"
         "pozycje 16001 MUELLER"
  UNEXPECTED "?Insert button \"\" (disabled)"
             "[E]"
             "hyk:")
