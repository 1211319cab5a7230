# A company made by `init` files the return of its frequency: the declaration list opens on that
# kind, offers no other filer's, and "Nowa deklaracja" makes and accepts that return for the
# period just ended. Each case: name ^ init's arguments ^ the list's kinds ^ the form ^ the stored
# type, tax kind, version and period ^ the kind the list must not open on.
foreach(przypadek IN ITEMS
    "miesiecznie^init^VAT-7 (VAT-7 | Wszystkie)^Deklaracja VAT-7 (20) [VAT_7_20]^2768 1 21 2026 12^VAT-7K"
    "kwartalnie^init kwartalnie^VAT-7K (VAT-7K | VAT-7D | Wszystkie)^Deklaracja VAT-7K (14) [VAT_7K_14]^7696 15 14 2026 4^droplist = VAT-7 ")
  string(REPLACE "^" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 init)
  list(GET przypadek 2 rodzaje)
  list(GET przypadek 3 okno)
  list(GET przypadek 4 zapisana)
  list(GET przypadek 5 inny)
  hyk_script_test(hyk_script_nowa_deklaracja_firmy_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT nowa_deklaracja_firmy.txt
    NEWDB "${init}"
    DAY 2027-01-10
    AFTER sql "SELECT 'zapisana ' || PON_GIDTyp || ' ' || PON_TypPodatku || ' ' || PON_Wersja || ' ' || PON_Rok || ' ' || PON_Miesiac || ' status ' || PON_Status FROM HYK.PodNag"
    EXPECT "?sTypDeklaracji droplist = ${rodzaje}"
           "> press ?PopupButton"
           "== ${okno} =="
           "> press ?Cli_Zapisz"
           "zapisana ${zapisana} status 1"
    UNEXPECTED "${inny}" "[E]")
endforeach()
