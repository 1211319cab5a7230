-- The definition as a build of 0a421cfc shipped it (engine/exports/definicje/JPK_V7K_1.sql of d082a5d7), for the
-- tests of a database made by an older build (definicje_starsze.sh).
-- The shipped definition of JPK_V7K (1), schema 1-2E (http://crd.gov.pl/wzor/2020/05/08/9394/), the
-- quarterly filer's file: the JPK_V7M (1) definition (606, loaded first) with what the two schemas
-- differ in: the namespace, the form codes (JPK_V7K (1), VAT-7K (15)), the declaration's variant (15)
-- and the quarter in the declaration's header (Kwartal, after the variant). The register stays
-- monthly: each month's file holds that month's sales and purchases, and its control sums are
-- the month's (the sums position 1013 as in the monthly file). The declaration part is written
-- only in the quarter's last month (the schema makes it optional), with the quarter's sums: lists
-- 1014 (sales) and 1015 (purchases), not written, hold the K_ column totals of the quarter's three
-- months in the columns of the month's lists, read from the register as those are, and position
-- 1016 is the sums position read over them, which the declaration part's boxes take.
INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_Lp, DPN_PoczatekOkresu, DPN_KoniecOkresu,
  DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron, DPN_XMLTagNazwa, DPN_XMLTagAtrybuty)
  SELECT 607, 'JPK_V7K', DPN_Wersja, DPN_TypPodatku, DPN_Lp, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu,
    DPN_KoniecPodOkresu, DPN_IloscStron, DPN_XMLTagNazwa, REPLACE(DPN_XMLTagAtrybuty, '/9393/', '/9394/')
  FROM HYK.DefPodNag WHERE DPN_ID = 606;
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie, DPE_Czcionka, DPE_Rozmiar, DPE_Kolor)
  SELECT 607, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa,
    DPE_XMLTagNazwa, REPLACE(REPLACE(DPE_XMLTagAtrybuty, 'JPK_V7M (1)', 'JPK_V7K (1)'), 'VAT-7 (21)', 'VAT-7K (15)'),
    DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
    CASE WHEN DPE_ID = 22 THEN '''VAT-7K''' WHEN DPE_ID = 23 THEN '15'
      -- The declaration part's boxes read the quarter's sums.
      WHEN DPE_ID BETWEEN 510 AND 548 AND DPE_ID <> 539 OR DPE_ID IN (551, 553, 562)
      THEN REPLACE(DPE_Wyrazenie, 'PoleZmiennej(1013,', 'PoleZmiennej(1016,') ELSE DPE_Wyrazenie END,
    -- The declaration part only in the quarter's last month.
    CASE DPE_ID WHEN 20 THEN 'Miesiąc%3<>0' ELSE DPE_Czcionka END, DPE_Rozmiar, DPE_Kolor
  FROM HYK.DefPodElem WHERE DPE_DPNID = 606;
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie, DPE_Czcionka, DPE_Rozmiar, DPE_Kolor) VALUES
  (607, 26, 200, 18, 300, 3, 1, 'Kwartał', 'Kwartal', '', 'Naglowek', '', '', 0, 3, 'INT((Miesiąc+2)/3)', '', 0, 200),
  (607, 1014, 201, 90, 301, 11, 1, 'Sprzedaż kwartału', '', '', '', '', '', 1, 2,
   'exec HYK.JPK_V7M_Ewidencja 1014, @PONRok, @PONMiesiac, @VATWskStrukturySpr', '', 0, 201),
  (607, 1015, 202, 90, 302, 11, 1, 'Zakupy kwartału', '', '', '', '', '', 1, 2,
   'exec HYK.JPK_V7M_Ewidencja 1015, @PONRok, @PONMiesiac, @VATWskStrukturySpr', '', 0, 202);
-- The quarter's sums position: the month's, read over the quarter's lists (1014 and 1015 in the
-- place of 1004 and 1009; the row counts it also reads are not taken from it).
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie, DPE_Czcionka, DPE_Rozmiar, DPE_Kolor)
  SELECT 607, 1016, 203, DPE_XMLLp, 303, DPE_Typ, DPE_Strona, 'Sumy kwartału', DPE_XMLTagNazwa, DPE_XMLTagAtrybuty,
    DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
    REPLACE(REPLACE(DPE_Wyrazenie, 'PEL_POELp=1004', 'PEL_POELp=1014'), 'PEL_POELp=1009', 'PEL_POELp=1015'), DPE_Czcionka,
    DPE_Rozmiar, 203
  FROM HYK.DefPodElem WHERE DPE_DPNID = 606 AND DPE_ID = 1013;
INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka,
  DPK_Typ, DPK_PusteGdy0, DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta)
  SELECT 607, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka, DPK_Typ, DPK_PusteGdy0,
    DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta
  FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 606;
-- The quarter's lists: the K_ columns of the month's lists (sales 1004 at Lp 82, purchases 1009
-- at Lp 86), under the same ids, so the sums position reads them alike. The bad-debt relief's
-- P_68 and P_69 are the month's (position 1017): the relief's correction documents are made in
-- the quarter's last month, with the VAT-7K of the quarter.
INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka,
  DPK_Typ, DPK_PusteGdy0, DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta)
  SELECT 607, CASE DPK_DPELp WHEN 82 THEN 201 ELSE 202 END, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola,
    DPK_NazwaNaglowka, DPK_Typ, DPK_PusteGdy0, '', 0, 0
  FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 606
    AND (DPK_DPELp = 82 AND DPK_Id BETWEEN 9 AND 35 OR DPK_DPELp = 86 AND DPK_Id BETWEEN 9 AND 16);
-- The checksum of the definition (a test recomputes it), so the editor accepts it as authorised.
UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '523be7e3504aeea10e4a1e0b55099f6c' WHERE DPN_ID = 607;
