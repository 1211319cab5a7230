# The editor's "Kopiuj wyrażenia" copies the user-definable expressions of the definition's newest
# earlier version into the declaration's version, once the user agrees, and draws the declaration
# anew. Version 2 of DEMO-VAT is version 1 with field 2 user-definable and reading "0".
hyk_script_test(hyk_script_pon_kopiuj_wyrazenia
  EXPORT PONLISTA
  SCRIPT pon_kopiuj_wyrazenia.txt
  ARGS 0
  BEFORE sql "UPDATE HYK.DefPodElem SET DPE_Definiowalne = 1 WHERE DPE_DPNID = 1 AND DPE_ID = 2"
      && sql "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_WersjaWewn, DPN_TypPodatku, DPN_TypDeklaracji, DPN_Nadrzedna, DPN_WersjaNadrzednej, DPN_Zalacznik, DPN_ZalacznikOkresDef, DPN_DataOd, DPN_DataDo, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron, DPN_Platnosci, DPN_Ksiegowanie, DPN_NrPozIloscPodpoziomow, DPN_TypUrzedu, DPN_Lp) SELECT 5, DPN_Symbol, 2, DPN_WersjaWewn, DPN_TypPodatku, DPN_TypDeklaracji, DPN_Nadrzedna, DPN_WersjaNadrzednej, DPN_Zalacznik, DPN_ZalacznikOkresDef, DPN_DataOd, DPN_DataDo, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron, DPN_Platnosci, DPN_Ksiegowanie, DPN_NrPozIloscPodpoziomow, DPN_TypUrzedu, DPN_Lp FROM HYK.DefPodNag WHERE DPN_ID = 1"
      && sql "INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_WspX, DPE_WspY, DPE_Szerokosc, DPE_Wysokosc, DPE_WspXPoleNumer, DPE_OpisWspX, DPE_OpisWspY, DPE_OpisSzerokosc, DPE_OpisWysokosc, DPE_OpisWspXPoleNumer, DPE_OpisKolor, DPE_OpisRozmiar, DPE_OpisStyl, DPE_OpisCzcionka, DPE_OpisNrPodpoziomu, DPE_Bezwzgledne, DPE_Agreguj, DPE_Kolor, DPE_Rozmiar, DPE_Czcionka, DPE_Wyrazenie, DPE_DFNID, DPE_DFNKwotaWmr, DPE_Definiowalne, DPE_Oblicz, DPE_Nieaktywne, DPE_Ukryte, DPE_Wymagane, DPE_TypOgraniczenia, DPE_Ograniczenie, DPE_OgraniczenieDolne, DPE_NieLiczGdyNieaktywne, DPE_Platnosc, DPE_PusteGdy0, DPE_Precyzja, DPE_XMLLp, DPE_XMLTagNazwa, DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_XMLPusteGdyBrakRownoleglychElem) SELECT 5, DPE_ID, DPE_Lp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_WspX, DPE_WspY, DPE_Szerokosc, DPE_Wysokosc, DPE_WspXPoleNumer, DPE_OpisWspX, DPE_OpisWspY, DPE_OpisSzerokosc, DPE_OpisWysokosc, DPE_OpisWspXPoleNumer, DPE_OpisKolor, DPE_OpisRozmiar, DPE_OpisStyl, DPE_OpisCzcionka, DPE_OpisNrPodpoziomu, DPE_Bezwzgledne, DPE_Agreguj, DPE_Kolor, DPE_Rozmiar, DPE_Czcionka, CASE WHEN DPE_ID = 2 THEN '0' ELSE DPE_Wyrazenie END, DPE_DFNID, DPE_DFNKwotaWmr, CASE WHEN DPE_ID = 2 THEN 1 ELSE 0 END, DPE_Oblicz, DPE_Nieaktywne, DPE_Ukryte, DPE_Wymagane, DPE_TypOgraniczenia, DPE_Ograniczenie, DPE_OgraniczenieDolne, DPE_NieLiczGdyNieaktywne, DPE_Platnosc, DPE_PusteGdy0, DPE_Precyzja, DPE_XMLLp, DPE_XMLTagNazwa, DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_XMLPusteGdyBrakRownoleglychElem FROM HYK.DefPodElem WHERE DPE_DPNID = 1"
  AFTER sql "SELECT 'pole 2', DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID = 5 AND DPE_ID = 2"
  EXPECT "> press ?KopiujDefinicje"
         "[8528]"
         "[8527] Skopiowano wyrażenia z poprzedniej wersji definicji."
         "> press ?Cli_Zapisz"
         "pole 2	PoleZmiennej(1,'NETTO','0')"
  UNEXPECTED "[E]")
