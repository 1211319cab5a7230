# The oldest correction takes only the company's name for a natural person: the surname, first
# name and birth date start empty (the card's name is not split into them) and the typed ones are
# stored (items 52, 53) and make the full name (item 9). The demo's "Bufor" correction of the
# quarter is removed first.
set(elem "(SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp =")
hyk_script_test(hyk_script_nazwa_osoby_uek1
  EXPORT VAT_UEK
  SCRIPT nazwa_osoby_uek1.txt
  ARGS --request 1
  BEFORE sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski Jan', FRM_DataUrodzenia = 70000"
      && sql "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 1 AND PON_Rok = 2007 AND PON_Miesiac = 3"
  AFTER sql "SELECT 'nazwisko [' || ${elem} 52) || '] imie [' || ${elem} 53) || '] pelna [' || ${elem} 9) || ']' FROM HYK.PodNag P WHERE P.PON_GIDTyp = 7689 AND P.PON_Wersja = 1 AND P.PON_Rok = 2007 AND P.PON_Miesiac = 3"
  EXPECT "?NazwaPelna entry = Kowalski Jan (disabled)" "?sNazwisko entry = Nowak" "?sImie entry = Anna"
         "nazwisko [Nowak] imie [Anna] pelna [Nowak Anna]"
  UNEXPECTED "?sNazwisko entry = Kowalski" "?sImie entry = Jan" "?sDataUrodzenia entry = 23.08.1992" "[E]" "hyk:")
