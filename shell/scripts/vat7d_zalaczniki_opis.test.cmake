# The attachments list of the quarterly return with advances of editions 7 to 4 has the columns of
# the VAT-7K (10) list: after the availability flags, the file's description "Opis". Each case:
# name|PON_GIDTyp|PON_Wersja.
foreach(przypadek IN ITEMS "k10|7696|10" "d7|7712|7" "d6|7712|6" "d5|7712|5" "d4|7712|4")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 typ)
  list(GET p 2 wersja)
  hyk_script_test(hyk_script_vat7d_zalaczniki_opis_${nazwa}
    EXPORT VAT_7
    SCRIPT vat7d_zalaczniki_opis.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Glowna = 0 AND PON_Status = 0"
    EXPECT "> press ?TabZalaczniki"
           "Nazwa | Adres URL | Typ | Analizy | Mobile | WMS | Pulpit | eSklep | Serwis | Portal | Obieg | Archiwum | Opis"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
