# What the file of a user-defined declaration writes: a drop-down's chosen entry (a required field
# with an XML tag added to DEMO-VAT) as its text, an amount with its two decimals (5805.20, a zero
# as 0.00) where the element is
# written, and the export from the list proposes the file in the export folder of the settings
# (the sample's, beside its database), not in the program's folder.
set(hyk_demovat_kolumny "DPE_DPNID, DPE_ID, DPE_Lp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_WspX, DPE_WspY, DPE_Szerokosc, DPE_Wysokosc, DPE_WspXPoleNumer, DPE_OpisWspX, DPE_OpisWspY, DPE_OpisSzerokosc, DPE_OpisWysokosc, DPE_OpisWspXPoleNumer, DPE_Wyrazenie, DPE_Oblicz, DPE_Wymagane, DPE_XMLTagNazwa, DPE_XMLLp")
set(hyk_demovat_rodzaj sql "INSERT INTO HYK.DefPodElem (${hyk_demovat_kolumny}) VALUES (1, 11, 11, 19, 12, 1, 'Rodzaj sprzedaży', 10, 12, 0, 0, 0, 10, 12, 0, 0, 0, 'SELECT ''krajowa'' UNION ALL SELECT ''zagraniczna''', 3, '1', 'Rodzaj', 11)"
    && sql "UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '' WHERE DPN_ID = 1")
hyk_script_test(hyk_script_demovat_xml_folder
  EXPORT PONLISTA
  SCRIPT demovat_xml_wartosci.txt
  ARGS 0
  BEFORE ${hyk_demovat_rodzaj}
  EXPECT "> press ?ButtonExportToXML"
         "? file \"Zapisz jako\" [@DIR@/hyk_script_demovat_xml_folder-eksport/DEMO-VAT_2026_11.xml]"
         "Generacja pliku XML:   Deklaracja DEMO-VAT"
  UNEXPECTED "[E]")
# The drop-down's value is its chosen text also when the field has a column row (entered on the
# field editor's "Kolumny" tab): its columns describe the entries, they do not make it a list.
# Rows: test name|the extra set-up (empty: none).
set(hyk_demovat_kolumna sql "INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_NazwaPola, DPK_NazwaNaglowka, DPK_Typ, DPK_XMLLp, DPK_XMLTagNazwa) VALUES (1, 11, 1, 1, 'Rodzaj', 'Rodzaj', 1, 1, 'Wartosc')")
foreach(wiersz IN ITEMS "hyk_script_demovat_xml_wartosci|" "hyk_script_demovat_xml_wartosci_kolumna|kolumna")
  hyk_case("${wiersz}" test dodatek)
  set(przed ${hyk_demovat_rodzaj})
  if(dodatek)
    list(APPEND przed && ${hyk_demovat_${dodatek}})
  endif()
  hyk_script_test(${test}
    EXPORT PONGeneracjaXML
    ARGS @ID@ 0 1 0
    BEFORE ${przed}
        && --script "${CMAKE_CURRENT_LIST_DIR}/demovat_xml_wartosci.txt" PONLISTA 0
    ID_SQL "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 1"
    EXPECT "<NadwyzkaPoprzednia>0.00</NadwyzkaPoprzednia><DoZaplaty>5805.20</DoZaplaty><NadwyzkaDoPrzeniesienia>0.00</NadwyzkaDoPrzeniesienia>"
           "<LiczbaZalacznikow>0</LiczbaZalacznikow><Rodzaj>zagraniczna</Rodzaj></DeklaracjaDemoVat>"
    UNEXPECTED "[E]" "<Rodzaj></Rodzaj>")
endforeach()
