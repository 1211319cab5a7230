# An acronym typed into the call-off stock position editor that names no contractor, or one the
# position may not take (a domestic card, or a replaced contractor of another country than the main
# one), changes nothing: the entry shows the contractor the side still holds and a save stores that
# contractor's acronym beside its own VAT number, never the typed text. A position opened for
# viewing (its declaration accepted) takes typing but no save: closing asks nothing and the stored
# row stays.
# hyk_ue5_cos_akronim(NAME ENTRY TEXT MESSAGE STORED): on a new position of a VAT-UE (5) of August
# 2026 with MUELLER picked as the main contractor, TEXT is typed into ENTRY and the position saved;
# MESSAGE is the line the typing prints ("" none), STORED the row's contractor number and acronyms
# (main, replaced) read back. The window shown after the typing holds MUELLER and not the text.
function(hyk_ue5_cos_akronim nazwa pole tekst komunikat zapisane)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_akronim_${nazwa}.txt)
  hyk_write_script(${skrypt} "press ?BtnKnt\nanswer MUELLER\ntype ${pole} ${tekst}\nshow\npress ?Cli_Zapisz\n")
  set(oczekiwane "> type ${pole} ${tekst}")
  if(komunikat)
    list(APPEND oczekiwane "${komunikat}")
  endif()
  hyk_script_test(hyk_script_ue5_cos_akronim_${nazwa}
    EXPORT VATUEEDYCJAPOZ
    SCRIPT ${skrypt}
    ARGS --podnag 77002 --request 1
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7686, 1, 77002, 17, 2026, 8, 8, 7, 4, 0)"
    AFTER sql "SELECT 'zapisane ' || POE_GIDLp || ' ' || POE_KntNumer || ' [' || TRIM(SUBSTR(POE_Nazwa, 23, 20)) || '] [' || TRIM(SUBSTR(POE_Opis, 23, 20)) || ']' FROM HYK.PodElem WHERE POE_GIDNumer = 77002"
    EXPECT ${oczekiwane} "> show" "?KNTG:Akronim entry = MUELLER" "zapisane ${zapisane}"
    UNEXPECTED "Akronim entry = ${tekst}" "[E]" "hyk:")
endfunction()

hyk_ue5_cos_akronim(nieznany ?KNTG:Akronim NIEMATAKIEGO "" "16001 6 [MUELLER] []")
hyk_ue5_cos_akronim(krajowy ?KNTG:Akronim BUDMAX "[30522] Nieprawidłowy kontrahent." "16001 6 [MUELLER] []")
hyk_ue5_cos_akronim(inny_kraj ?KNTZ:Akronim KOVO "[30522] Kontrahent główny i zastąpiony są z różnych krajów."
                    "16001 6 [MUELLER] []")

# The demo's VAT-UE (5) of October 2026 accepted: its position (MUELLER) opens for viewing; an
# acronym typed there cannot be saved and closing asks nothing.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_akronim_podglad.txt
                 "select ?CurrentTab 6\nclick ?List 1\npress ?Change\ntype ?KNTG:Akronim LUMIERE\npress ?Cli_Anuluj\nclose\n")
hyk_script_test(hyk_script_ue5_cos_akronim_podglad
  EXPORT VAT_UE_5
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/ue5_cos_akronim_podglad.txt
  ARGS --podnag @ID@ --request 2 17
  ID_SQL "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10 RETURNING PON_GIDNumer"
  AFTER sql "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || POE_KntNumer || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001 AND POE_GIDNumer = @ID@"
  EXPECT "== Pozycja VAT-UE [VATUEEdycjaPoz] =="
         "?Cli_Zapisz button \"\" (disabled)"
         "> type ?KNTG:Akronim LUMIERE"
         "?KNTG:Akronim entry = LUMIERE"
         "> press ?Cli_Anuluj"
         "pozycje 16001 6 MUELLER"
  UNEXPECTED "[33]" "[102]" "[E]" "hyk:")
