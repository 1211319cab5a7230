# The filling date (item 102, box 79) of VAT-7 (13) and of its twin VAT-7K (7) is stored as a plain
# text: the save writes the date into the value text and leaves the amount 0 (the forms from
# VAT-7 (14) on add the same date as a day number). The demo's declaration in "Bufor" of each is
# changed (the contact phone) and saved. Rows "NAME|PON_GIDTyp|PON_Wersja".
foreach(wiersz IN ITEMS "7_13|2768|14" "7k7|7696|7")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 typ)
  list(GET wiersz 2 wersja)
  hyk_script_test(hyk_script_data_wypelnienia_tekst_${nazwa}
    EXPORT VAT_7
    SCRIPT data_wypelnienia_tekst.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'data ' || (POE_Opis <> '') || ' kwota ' || POE_KwotaL || ' telefon ' || (SELECT T.POE_Opis FROM HYK.PodElem T WHERE T.POE_GIDNumer = @ID@ AND T.POE_GIDLp = 135) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 102"
    EXPECT "> press ?Cli_Zapisz"
           "data 1 kwota 0.0 telefon 221234567"
    UNEXPECTED "[E]" "hyk:")
endforeach()
