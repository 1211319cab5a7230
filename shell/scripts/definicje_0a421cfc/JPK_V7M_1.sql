-- The definition as a build of 0a421cfc shipped it (engine/exports/definicje/JPK_V7M_1.sql of d082a5d7), for the
-- tests of a database made by an older build (definicje_starsze.sh).
-- The shipped definition of JPK_V7M (1), schema 1-2E (http://crd.gov.pl/wzor/2020/05/08/9393/):
-- the header, the subject, the declaration part P_10..P_69 (the optional boxes left out when
-- empty; P_38 and P_51 always written) and the register: Ewidencja (1001) with the sales list
-- (1004) and the purchase list (1009) and their control sums. List columns are named after the
-- schema's elements; dates are texts yyyy-mm-dd; the K_ columns are numeric and left out when 0
-- (PusteGdy0), and so are the optional text columns when empty. Amounts of the declaration part
-- and the row counts of the control sums are texts, so a required 0 is written as "0" (a stored
-- amount of 0 counts as empty).
INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_Lp, DPN_PoczatekOkresu, DPN_KoniecOkresu,
  DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron, DPN_XMLTagNazwa, DPN_XMLTagAtrybuty) VALUES
  (606, 'JPK_V7M', 1, 606, 1, 3, 3, 3, 3, 1, 'JPK', 'xmlns="http://crd.gov.pl/wzor/2020/05/08/9393/" xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/"');
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste) VALUES
  (606, 1, 1, 1, 0, 14, 1, 'Nagłówek', 'Naglowek', '', 'JPK', '', '', 0),
  (606, 2, 2, 2, 0, 1, 1, 'Kod formularza', 'KodFormularza', 'kodSystemowy="JPK_V7M (1)" wersjaSchemy="1-2E"', 'Naglowek', '', '', 0),
  (606, 3, 3, 3, 0, 3, 1, 'Wariant formularza', 'WariantFormularza', '', 'Naglowek', '', '', 0),
  (606, 4, 4, 4, 0, 1, 1, 'Data wytworzenia JPK', 'DataWytworzeniaJPK', '', 'Naglowek', '', '', 0),
  (606, 5, 5, 5, 0, 1, 1, 'Nazwa systemu', 'NazwaSystemu', '', 'Naglowek', '', '', 1),
  (606, 6, 6, 6, 7, 3, 1, 'Cel złożenia', 'CelZlozenia', 'poz="P_7"', 'Naglowek', '', '', 0),
  (606, 7, 7, 7, 0, 1, 1, 'Kod urzędu', 'KodUrzedu', '', 'Naglowek', '', '', 0),
  (606, 8, 8, 8, 0, 3, 1, 'Rok', 'Rok', '', 'Naglowek', '', '', 0),
  (606, 9, 9, 9, 0, 3, 1, 'Miesiąc', 'Miesiac', '', 'Naglowek', '', '', 0),
  (606, 10, 10, 10, 0, 14, 1, 'Podmiot', 'Podmiot1', 'rola="Podatnik"', 'JPK', '', '', 0),
  (606, 11, 11, 11, 0, 14, 1, 'Osoba niefizyczna', 'OsobaNiefizyczna', '', 'Podmiot1', '', '', 0),
  (606, 12, 12, 12, 0, 7, 1, 'NIP', 'NIP', '', 'OsobaNiefizyczna', '', '', 0),
  (606, 13, 13, 13, 0, 1, 1, 'Pełna nazwa', 'PelnaNazwa', '', 'OsobaNiefizyczna', '', '', 0),
  (606, 14, 14, 14, 0, 1, 1, 'E-mail', 'Email', '', 'OsobaNiefizyczna', '', '', 0),
  (606, 20, 15, 15, 0, 14, 1, 'Deklaracja', 'Deklaracja', '', 'JPK', '', '', 0),
  (606, 21, 16, 16, 0, 14, 1, 'Nagłówek deklaracji', 'Naglowek', '', 'Deklaracja', '', '', 0),
  (606, 22, 17, 17, 0, 1, 1, 'Kod formularza deklaracji', 'KodFormularzaDekl', 'kodSystemowy="VAT-7 (21)" kodPodatku="VAT" rodzajZobowiazania="Z" wersjaSchemy="1-2E"', 'Naglowek', '', '', 0),
  (606, 23, 18, 18, 0, 3, 1, 'Wariant formularza deklaracji', 'WariantFormularzaDekl', '', 'Naglowek', '', '', 0),
  (606, 24, 19, 19, 0, 14, 1, 'Pozycje szczegółowe', 'PozycjeSzczegolowe', '', 'Deklaracja', '', '', 0),
  (606, 510, 20, 20, 10, 1, 1, 'Pole P_10', 'P_10', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 511, 21, 21, 11, 1, 1, 'Pole P_11', 'P_11', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 512, 22, 22, 12, 1, 1, 'Pole P_12', 'P_12', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 513, 23, 23, 13, 1, 1, 'Pole P_13', 'P_13', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 514, 24, 24, 14, 1, 1, 'Pole P_14', 'P_14', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 515, 25, 25, 15, 1, 1, 'Pole P_15', 'P_15', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 516, 26, 26, 16, 1, 1, 'Pole P_16', 'P_16', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 517, 27, 27, 17, 1, 1, 'Pole P_17', 'P_17', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 518, 28, 28, 18, 1, 1, 'Pole P_18', 'P_18', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 519, 29, 29, 19, 1, 1, 'Pole P_19', 'P_19', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 520, 30, 30, 20, 1, 1, 'Pole P_20', 'P_20', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 521, 31, 31, 21, 1, 1, 'Pole P_21', 'P_21', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 522, 32, 32, 22, 1, 1, 'Pole P_22', 'P_22', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 523, 33, 33, 23, 1, 1, 'Pole P_23', 'P_23', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 524, 34, 34, 24, 1, 1, 'Pole P_24', 'P_24', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 525, 35, 35, 25, 1, 1, 'Pole P_25', 'P_25', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 526, 36, 36, 26, 1, 1, 'Pole P_26', 'P_26', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 527, 37, 37, 27, 1, 1, 'Pole P_27', 'P_27', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 528, 38, 38, 28, 1, 1, 'Pole P_28', 'P_28', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 529, 39, 39, 29, 1, 1, 'Pole P_29', 'P_29', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 530, 40, 40, 30, 1, 1, 'Pole P_30', 'P_30', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 531, 41, 41, 31, 1, 1, 'Pole P_31', 'P_31', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 532, 42, 42, 32, 1, 1, 'Pole P_32', 'P_32', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 533, 43, 43, 33, 1, 1, 'Pole P_33', 'P_33', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 534, 44, 44, 34, 1, 1, 'Pole P_34', 'P_34', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 535, 45, 45, 35, 1, 1, 'Pole P_35', 'P_35', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 536, 46, 46, 36, 1, 1, 'Pole P_36', 'P_36', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 537, 47, 47, 37, 1, 1, 'Pole P_37', 'P_37', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 538, 48, 48, 38, 1, 1, 'Pole P_38', 'P_38', '', 'PozycjeSzczegolowe', '', '', 0),
  (606, 539, 49, 49, 39, 1, 1, 'Pole P_39', 'P_39', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 540, 50, 50, 40, 1, 1, 'Pole P_40', 'P_40', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 541, 51, 51, 41, 1, 1, 'Pole P_41', 'P_41', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 542, 52, 52, 42, 1, 1, 'Pole P_42', 'P_42', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 543, 53, 53, 43, 1, 1, 'Pole P_43', 'P_43', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 544, 54, 54, 44, 1, 1, 'Pole P_44', 'P_44', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 545, 55, 55, 45, 1, 1, 'Pole P_45', 'P_45', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 546, 56, 56, 46, 1, 1, 'Pole P_46', 'P_46', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 547, 57, 57, 47, 1, 1, 'Pole P_47', 'P_47', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 548, 58, 58, 48, 1, 1, 'Pole P_48', 'P_48', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 549, 59, 59, 49, 1, 1, 'Pole P_49', 'P_49', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 550, 60, 60, 50, 1, 1, 'Pole P_50', 'P_50', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 551, 61, 61, 51, 1, 1, 'Pole P_51', 'P_51', '', 'PozycjeSzczegolowe', '', '', 0),
  (606, 552, 62, 62, 52, 1, 1, 'Pole P_52', 'P_52', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 553, 63, 63, 53, 1, 1, 'Pole P_53', 'P_53', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 554, 64, 64, 54, 1, 1, 'Pole P_54', 'P_54', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 555, 65, 65, 55, 1, 1, 'Pole P_55', 'P_55', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 556, 66, 66, 56, 1, 1, 'Pole P_56', 'P_56', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 557, 67, 67, 57, 1, 1, 'Pole P_57', 'P_57', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 558, 68, 68, 58, 1, 1, 'Pole P_58', 'P_58', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 559, 69, 69, 59, 1, 1, 'Pole P_59', 'P_59', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 560, 70, 70, 60, 1, 1, 'Pole P_60', 'P_60', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 561, 71, 71, 61, 1, 1, 'Pole P_61', 'P_61', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 562, 72, 72, 62, 1, 1, 'Pole P_62', 'P_62', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 563, 73, 73, 63, 1, 1, 'Pole P_63', 'P_63', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 564, 74, 74, 64, 1, 1, 'Pole P_64', 'P_64', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 565, 75, 75, 65, 1, 1, 'Pole P_65', 'P_65', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 566, 76, 76, 66, 1, 1, 'Pole P_66', 'P_66', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 567, 77, 77, 67, 1, 1, 'Pole P_67', 'P_67', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 568, 78, 78, 68, 1, 1, 'Pole P_68', 'P_68', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 569, 79, 79, 69, 1, 1, 'Pole P_69', 'P_69', '', 'PozycjeSzczegolowe', '', '', 1),
  (606, 25, 80, 80, 0, 3, 1, 'Pouczenia', 'Pouczenia', '', 'Deklaracja', '', '', 0),
  (606, 1001, 81, 81, 0, 14, 1, 'Ewidencja', 'Ewidencja', '', 'JPK', '', '', 0),
  (606, 1004, 82, 82, 0, 11, 1, 'Sprzedaż', '', '', 'Ewidencja', 'SprzedazWiersz', '', 0),
  (606, 1005, 83, 83, 0, 14, 1, 'Sprzedaż - kontrola', 'SprzedazCtrl', '', 'Ewidencja', '', '', 0),
  (606, 1006, 84, 84, 0, 1, 1, 'Liczba wierszy sprzedaży', 'LiczbaWierszySprzedazy', '', 'SprzedazCtrl', '', '', 0),
  (606, 1007, 85, 85, 0, 1, 1, 'Podatek należny', 'PodatekNalezny', '', 'SprzedazCtrl', '', '', 0),
  (606, 1009, 86, 86, 0, 11, 1, 'Zakup', '', '', 'Ewidencja', 'ZakupWiersz', '', 0),
  (606, 1010, 87, 87, 0, 14, 1, 'Zakup - kontrola', 'ZakupCtrl', '', 'Ewidencja', '', '', 0),
  (606, 1011, 88, 88, 0, 1, 1, 'Liczba wierszy zakupów', 'LiczbaWierszyZakupow', '', 'ZakupCtrl', '', '', 0),
  (606, 1012, 89, 89, 0, 1, 1, 'Podatek naliczony', 'PodatekNaliczony', '', 'ZakupCtrl', '', '', 0);
INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka,
  DPK_Typ, DPK_PusteGdy0, DPK_XMLTagNazwa) VALUES
  (606, 82, 1, 1, 1, 'LpSprzedazy', 'LpSprzedazy', 3, 0, 'LpSprzedazy'),
  (606, 82, 2, 2, 2, 'KodKrajuNadaniaTIN', 'KodKrajuNadaniaTIN', 1, 1, 'KodKrajuNadaniaTIN'),
  (606, 82, 3, 3, 3, 'NrKontrahenta', 'NrKontrahenta', 1, 0, 'NrKontrahenta'),
  (606, 82, 4, 4, 4, 'NazwaKontrahenta', 'NazwaKontrahenta', 1, 0, 'NazwaKontrahenta'),
  (606, 82, 5, 5, 5, 'DowodSprzedazy', 'DowodSprzedazy', 1, 0, 'DowodSprzedazy'),
  (606, 82, 6, 6, 6, 'DataWystawienia', 'DataWystawienia', 1, 0, 'DataWystawienia'),
  (606, 82, 7, 7, 7, 'DataSprzedazy', 'DataSprzedazy', 1, 1, 'DataSprzedazy'),
  (606, 82, 8, 8, 8, 'TypDokumentu', 'TypDokumentu', 1, 1, 'TypDokumentu'),
  (606, 82, 9, 9, 10, 'K_10', 'K_10', 2, 1, 'K_10'),
  (606, 82, 10, 10, 11, 'K_11', 'K_11', 2, 1, 'K_11'),
  (606, 82, 11, 11, 12, 'K_12', 'K_12', 2, 1, 'K_12'),
  (606, 82, 12, 12, 13, 'K_13', 'K_13', 2, 1, 'K_13'),
  (606, 82, 13, 13, 14, 'K_14', 'K_14', 2, 1, 'K_14'),
  (606, 82, 14, 14, 15, 'K_15', 'K_15', 2, 1, 'K_15'),
  (606, 82, 15, 15, 16, 'K_16', 'K_16', 2, 1, 'K_16'),
  (606, 82, 16, 16, 17, 'K_17', 'K_17', 2, 1, 'K_17'),
  (606, 82, 17, 17, 18, 'K_18', 'K_18', 2, 1, 'K_18'),
  (606, 82, 18, 18, 19, 'K_19', 'K_19', 2, 1, 'K_19'),
  (606, 82, 19, 19, 20, 'K_20', 'K_20', 2, 1, 'K_20'),
  (606, 82, 20, 20, 21, 'K_21', 'K_21', 2, 1, 'K_21'),
  (606, 82, 21, 21, 22, 'K_22', 'K_22', 2, 1, 'K_22'),
  (606, 82, 22, 22, 23, 'K_23', 'K_23', 2, 1, 'K_23'),
  (606, 82, 23, 23, 24, 'K_24', 'K_24', 2, 1, 'K_24'),
  (606, 82, 24, 24, 25, 'K_25', 'K_25', 2, 1, 'K_25'),
  (606, 82, 25, 25, 26, 'K_26', 'K_26', 2, 1, 'K_26'),
  (606, 82, 26, 26, 27, 'K_27', 'K_27', 2, 1, 'K_27'),
  (606, 82, 27, 27, 28, 'K_28', 'K_28', 2, 1, 'K_28'),
  (606, 82, 28, 28, 29, 'K_29', 'K_29', 2, 1, 'K_29'),
  (606, 82, 29, 29, 30, 'K_30', 'K_30', 2, 1, 'K_30'),
  (606, 82, 30, 30, 31, 'K_31', 'K_31', 2, 1, 'K_31'),
  (606, 82, 31, 31, 32, 'K_32', 'K_32', 2, 1, 'K_32'),
  (606, 82, 32, 32, 33, 'K_33', 'K_33', 2, 1, 'K_33'),
  (606, 82, 33, 33, 34, 'K_34', 'K_34', 2, 1, 'K_34'),
  (606, 82, 34, 34, 35, 'K_35', 'K_35', 2, 1, 'K_35'),
  (606, 82, 35, 35, 36, 'K_36', 'K_36', 2, 1, 'K_36'),
  (606, 82, 36, 36, 37, 'SprzedazVAT_Marza', 'SprzedazVAT_Marza', 2, 1, 'SprzedazVAT_Marza'),
  (606, 86, 1, 1, 1, 'LpZakupu', 'LpZakupu', 3, 0, 'LpZakupu'),
  (606, 86, 2, 2, 2, 'KodKrajuNadaniaTIN', 'KodKrajuNadaniaTIN', 1, 1, 'KodKrajuNadaniaTIN'),
  (606, 86, 3, 3, 3, 'NrDostawcy', 'NrDostawcy', 1, 0, 'NrDostawcy'),
  (606, 86, 4, 4, 4, 'NazwaDostawcy', 'NazwaDostawcy', 1, 0, 'NazwaDostawcy'),
  (606, 86, 5, 5, 5, 'DowodZakupu', 'DowodZakupu', 1, 0, 'DowodZakupu'),
  (606, 86, 6, 6, 6, 'DataZakupu', 'DataZakupu', 1, 0, 'DataZakupu'),
  (606, 86, 7, 7, 7, 'DataWplywu', 'DataWplywu', 1, 1, 'DataWplywu'),
  (606, 86, 8, 8, 8, 'DokumentZakupu', 'DokumentZakupu', 1, 1, 'DokumentZakupu'),
  (606, 86, 9, 9, 9, 'K_40', 'K_40', 2, 1, 'K_40'),
  (606, 86, 10, 10, 10, 'K_41', 'K_41', 2, 1, 'K_41'),
  (606, 86, 11, 11, 11, 'K_42', 'K_42', 2, 1, 'K_42'),
  (606, 86, 12, 12, 12, 'K_43', 'K_43', 2, 1, 'K_43'),
  (606, 86, 13, 13, 13, 'K_44', 'K_44', 2, 1, 'K_44'),
  (606, 86, 14, 14, 14, 'K_45', 'K_45', 2, 1, 'K_45'),
  (606, 86, 15, 15, 15, 'K_46', 'K_46', 2, 1, 'K_46'),
  (606, 86, 16, 16, 16, 'K_47', 'K_47', 2, 1, 'K_47'),
  (606, 86, 17, 17, 17, 'ZakupVAT_Marza', 'ZakupVAT_Marza', 2, 1, 'ZakupVAT_Marza');
-- The formulas: the engine fills the file from the month's VAT register as the VAT-7 computation
-- reads it (the declaration period of each line's split, documents entered in a register).
-- Header and subject: constants, the period and the company's data.
UPDATE HYK.DefPodElem SET DPE_Oblicz = 3, DPE_Wyrazenie = CASE DPE_ID
  WHEN 2 THEN '''JPK_VAT''' WHEN 3 THEN '1' WHEN 6 THEN 'choose(PON:Korekta=1,2,1)' WHEN 7 THEN 'KodUrzędu'
  WHEN 8 THEN 'Rok' WHEN 9 THEN 'Miesiąc' WHEN 12 THEN 'Nip' WHEN 13 THEN 'Nazwa' WHEN 14 THEN 'email'
  WHEN 22 THEN '''VAT-7''' WHEN 23 THEN '21' WHEN 25 THEN '1' END
  WHERE DPE_DPNID = 606 AND DPE_ID IN (2, 3, 6, 7, 8, 9, 12, 13, 14, 22, 23, 25);
-- The register (1004 sales, 1009 purchases): the database procedure HYK.JPK_V7M_Ewidencja
-- (engine/exports/EwidencjaJPKV7M.cpp) reads the lines that the VAT-7 computation of the month
-- reads (the period's splits to settle, TraSVat, of documents in a register, with the amounts it
-- takes), classifies each by that computation's rules and puts its amounts in the K_ columns of
-- the VAT-7 (20) boxes that read them: one row per document (sales by number, purchases by type
-- and number), customs documents included, and a sales row for a purchase document whose lines
-- the VAT-7 counts as due tax. A line the VAT-7 counts in no box is not in the file; input deducted
-- by the sales structure is its share, to the grosz. A line of a box this schema has no column
-- for (the buyer's side of art. 17 ust. 1 pkt 7 and 8, boxes 34 and 35 of the VAT-7 (20)) stops
-- the fill with a message naming its document. Of a pair (net, VAT) whose other half is not 0,
-- a 0 is written as "0.0". The last two columns (not written to the file) keep the document in
-- the row's head.
UPDATE HYK.DefPodElem SET DPE_Oblicz = 2, DPE_Wyrazenie =
  'exec HYK.JPK_V7M_Ewidencja 1004, @PONRok, @PONMiesiac, @VATWskStrukturySpr'
  WHERE DPE_DPNID = 606 AND DPE_ID = 1004;
UPDATE HYK.DefPodElem SET DPE_Oblicz = 2, DPE_Wyrazenie =
  'exec HYK.JPK_V7M_Ewidencja 1009, @PONRok, @PONMiesiac, @VATWskStrukturySpr'
  WHERE DPE_DPNID = 606 AND DPE_ID = 1009;
-- The document of a row, in its head (PEN_ObiTyp, PEN_ObiNumer); not written to the file. And the
-- mark of a sales row of the creditor's bad-debt correction (art. 89a ust. 1 and 4: the
-- correction documents KZDS the module makes of a VAT-ZD attachment), "1", written after
-- TypDokumentu and before the K_ columns as the schema orders it.
INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka,
  DPK_Typ, DPK_PusteGdy0, DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta) VALUES
  (606, 82, 37, 37, 37, 'TypDokumentuZrodlowego', 'Typ dokumentu', 3, 0, '', 1, 1),
  (606, 82, 38, 38, 38, 'NumerDokumentuZrodlowego', 'Numer dokumentu', 3, 0, '', 2, 1),
  (606, 82, 39, 39, 9, 'KorektaPodstawyOpodt', 'KorektaPodstawyOpodt', 1, 1, 'KorektaPodstawyOpodt', 0, 0),
  (606, 86, 18, 18, 18, 'TypDokumentuZrodlowego', 'Typ dokumentu', 3, 0, '', 1, 1),
  (606, 86, 19, 19, 19, 'NumerDokumentuZrodlowego', 'Numer dokumentu', 3, 0, '', 2, 1);
-- The sums of the register (1013, not written to the file), read once both lists are stored: the
-- declaration part P_n = the K_n column's total in whole złoty (n = 10..36, 40..47; the two boxes
-- of a pair, and a box with its "of which" box, are written together, through a factor b of 1 or
-- NULL, a 0 as "0"), its totals (the input total P_48 with the surplus carried from the previous
-- declaration, P_39, as the user typed it: the tax to pay or the surplus follow from it), the control sums (0 for a month without rows, through a row of
-- no column), and the moment the file's data were made (DataWytworzeniaJPK).
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie) VALUES
  (606, 1013, 90, 90, 0, 18, 1, 'Sumy ewidencji', '', '', '', '', '', 1, 3,
'SELECT NULLIF(a10,0) P_10, a11*b11 P_11, NULLIF(a12,0) P_12, a13*b13 P_13, NULLIF(a14,0) P_14, a15*b15 P_15, '
|| 'a16*b15 P_16, a17*b17 P_17, a18*b17 P_18, a19*b19 P_19, a20*b19 P_20, NULLIF(a21,0) P_21, NULLIF(a22,0) P_22, '
|| 'a23*b23 P_23, a24*b23 P_24, a25*b25 P_25, a26*b25 P_26, a27*b27 P_27, a28*b27 P_28, a29*b29 P_29, a30*b29 P_30, '
|| 'a31*b31 P_31, a32*b31 P_32, NULLIF(a33,0) P_33, NULLIF(a34,0) P_34, NULLIF(a35,0) P_35, NULLIF(a36,0) P_36, '
|| 'a40*b40 P_40, a41*b40 P_41, a42*b42 P_42, a43*b42 P_43, NULLIF(a44,0) P_44, NULLIF(a45,0) P_45, NULLIF(a46,0) P_46, '
|| 'NULLIF(a47,0) P_47, '
|| 'NULLIF(a10+a11+a13+a15+a17+a19+a21+a22+a23+a25+a27+a29+a31,0) P_37, p38 P_38, NULLIF(p48,0) P_48, '
|| 'CASE WHEN p38>p48 THEN p38-p48 ELSE 0 END P_51, CASE WHEN p48>p38 THEN p48-p38 END P_53, '
|| 'CASE WHEN p48>p38 THEN p48-p38 END P_62, ws LiczbaWierszySprzedazy, nal PodatekNalezny, wz LiczbaWierszyZakupow, '
|| 'nali PodatekNaliczony, REPLACE(CONVERT(VARCHAR(19),GETDATE(),120),'' '',''T'') DataWytworzeniaJPK '
|| 'FROM (SELECT *, a16+a18+a20+a24+a26+a28+a30+a32+a33+a34-a35-a36 p38, a41+a43+a44+a45+a46+a47+COALESCE(ROUND(CAST(NULLIF(''@p539'','''') AS DECIMAL(18,2)),0),0) p48, '
|| 'CASE WHEN a11<>0 OR a12<>0 THEN 1 END b11, CASE WHEN a13<>0 OR a14<>0 THEN 1 END b13, '
|| 'CASE WHEN a15<>0 OR a16<>0 THEN 1 END b15, CASE WHEN a17<>0 OR a18<>0 THEN 1 END b17, '
|| 'CASE WHEN a19<>0 OR a20<>0 THEN 1 END b19, CASE WHEN a23<>0 OR a24<>0 THEN 1 END b23, '
|| 'CASE WHEN a25<>0 OR a26<>0 THEN 1 END b25, CASE WHEN a27<>0 OR a28<>0 THEN 1 END b27, '
|| 'CASE WHEN a29<>0 OR a30<>0 THEN 1 END b29, CASE WHEN a31<>0 OR a32<>0 THEN 1 END b31, '
|| 'CASE WHEN a40<>0 OR a41<>0 THEN 1 END b40, CASE WHEN a42<>0 OR a43<>0 THEN 1 END b42 '
|| 'FROM (SELECT '
|| 'SUM(CASE WHEN n=10 THEN z ELSE 0 END) a10, SUM(CASE WHEN n=11 THEN z ELSE 0 END) a11, SUM(CASE WHEN n=12 THEN z ELSE 0 END) a12, '
|| 'SUM(CASE WHEN n=13 THEN z ELSE 0 END) a13, SUM(CASE WHEN n=14 THEN z ELSE 0 END) a14, SUM(CASE WHEN n=15 THEN z ELSE 0 END) a15, '
|| 'SUM(CASE WHEN n=16 THEN z ELSE 0 END) a16, SUM(CASE WHEN n=17 THEN z ELSE 0 END) a17, SUM(CASE WHEN n=18 THEN z ELSE 0 END) a18, '
|| 'SUM(CASE WHEN n=19 THEN z ELSE 0 END) a19, SUM(CASE WHEN n=20 THEN z ELSE 0 END) a20, SUM(CASE WHEN n=21 THEN z ELSE 0 END) a21, '
|| 'SUM(CASE WHEN n=22 THEN z ELSE 0 END) a22, SUM(CASE WHEN n=23 THEN z ELSE 0 END) a23, SUM(CASE WHEN n=24 THEN z ELSE 0 END) a24, '
|| 'SUM(CASE WHEN n=25 THEN z ELSE 0 END) a25, SUM(CASE WHEN n=26 THEN z ELSE 0 END) a26, SUM(CASE WHEN n=27 THEN z ELSE 0 END) a27, '
|| 'SUM(CASE WHEN n=28 THEN z ELSE 0 END) a28, SUM(CASE WHEN n=29 THEN z ELSE 0 END) a29, SUM(CASE WHEN n=30 THEN z ELSE 0 END) a30, '
|| 'SUM(CASE WHEN n=31 THEN z ELSE 0 END) a31, SUM(CASE WHEN n=32 THEN z ELSE 0 END) a32, SUM(CASE WHEN n=33 THEN z ELSE 0 END) a33, '
|| 'SUM(CASE WHEN n=34 THEN z ELSE 0 END) a34, SUM(CASE WHEN n=35 THEN z ELSE 0 END) a35, SUM(CASE WHEN n=36 THEN z ELSE 0 END) a36, '
|| 'SUM(CASE WHEN n=40 THEN z ELSE 0 END) a40, SUM(CASE WHEN n=41 THEN z ELSE 0 END) a41, SUM(CASE WHEN n=42 THEN z ELSE 0 END) a42, '
|| 'SUM(CASE WHEN n=43 THEN z ELSE 0 END) a43, SUM(CASE WHEN n=44 THEN z ELSE 0 END) a44, SUM(CASE WHEN n=45 THEN z ELSE 0 END) a45, '
|| 'SUM(CASE WHEN n=46 THEN z ELSE 0 END) a46, SUM(CASE WHEN n=47 THEN z ELSE 0 END) a47, '
|| 'SUM(CASE WHEN n IN (16,18,20,24,26,28,30,32,33,34) THEN s WHEN n IN (35,36) THEN -s ELSE 0 END) nal, '
|| 'SUM(CASE WHEN n IN (41,43,44,45,46,47) THEN s ELSE 0 END) nali, '
|| '(SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND PEN_PONNumer=@PONGIDNumer AND PEN_POELp=1004) ws, '
|| '(SELECT COUNT(*) FROM HYK.PodElemNagListy WHERE PEN_PONTyp=7691 AND PEN_PONNumer=@PONGIDNumer AND PEN_POELp=1009) wz '
|| 'FROM (SELECT n, ROUND(SUM(x),0) z, SUM(x) s FROM (SELECT PEL_DPKId+CASE WHEN PEL_POELp=1004 THEN 1 ELSE 31 END n, '
|| 'CAST(PEL_WartoscString AS DECIMAL(18,2)) x FROM HYK.PodElemListy WHERE PEL_PONTyp=7691 AND PEL_PONNumer=@PONGIDNumer '
|| 'AND ((PEL_POELp=1004 AND PEL_DPKId BETWEEN 9 AND 35) OR (PEL_POELp=1009 AND PEL_DPKId BETWEEN 9 AND 16)) '
|| 'AND PEL_WartoscString<>'''' UNION ALL SELECT 0, 0) c GROUP BY n) k) t) w');
-- The creditor's bad-debt correction (art. 89a ust. 1) of the register's marked sales rows (1017,
-- not written): P_68 the total of their bases, P_69 of their tax, in whole złoty, both written
-- when the register has such a row (the schema takes them as a pair). Its amounts are in the
-- rate boxes (K_15 to K_20) too, as the schema's texts of P_15 to P_20 say.
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie) VALUES
  (606, 1017, 99, 90, 0, 18, 1, 'Korekta art. 89a ust. 1', '', '', '', '', '', 1, 3,
'SELECT ROUND(SUM(CASE WHEN PEL_DPKId%2=0 THEN x END),0) P_68, ROUND(SUM(CASE WHEN PEL_DPKId%2=1 THEN x END),0) P_69 '
|| 'FROM (SELECT PEL_DPKId, CAST(PEL_WartoscString AS DECIMAL(18,2)) x FROM HYK.PodElemListy WHERE PEL_PONTyp=7691 '
|| 'AND PEL_PONNumer=@PONGIDNumer AND PEL_POELp=1004 AND PEL_DPKId BETWEEN 14 AND 19 AND PEL_WartoscString<>'''' '
|| 'AND PEL_PENId IN (SELECT PEL_PENId FROM HYK.PodElemListy WHERE PEL_PONTyp=7691 AND PEL_PONNumer=@PONGIDNumer '
|| 'AND PEL_POELp=1004 AND PEL_DPKId=39 AND PEL_WartoscString=''1'')) r');
-- The subject of a natural person (the company's FRM_RodzajPodatnika 2): OsobaFizyczna in place of
-- OsobaNiefizyczna, with the NIP, the first name and the surname of the company's name ("Nazwisko,
-- Imię"), its birth date and e-mail, as the VAT-7 takes them. Each subject's elements are computed
-- for its kind only and each section is left out when empty, so the file shows what was computed
-- (the kind is kept as a position of its own, 28, not written, that the export reads: it refuses a
-- person's file whose name or birth date is empty, naming the company's field).
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie) VALUES
  (606, 28, 97, 10, 0, 3, 1, 'Rodzaj podatnika', '', '', 'Podmiot1', '', '', 1, 3, 'PłatnikRodzaj'),
  (606, 15, 91, 14, 0, 14, 1, 'Osoba fizyczna', 'OsobaFizyczna', '', 'Podmiot1', '', '', 1, 0, ''),
  (606, 16, 92, 14, 0, 7, 1, 'NIP osoby fizycznej', 'etd:NIP', '', 'OsobaFizyczna', '', '', 1, 3, 'choose(PłatnikRodzaj=2,Nip,'''')'),
  (606, 17, 93, 14, 0, 1, 1, 'Imię', 'etd:ImiePierwsze', '', 'OsobaFizyczna', '', '', 1, 3, 'choose(PłatnikRodzaj=2,PłatnikImię,'''')'),
  (606, 18, 94, 14, 0, 1, 1, 'Nazwisko', 'etd:Nazwisko', '', 'OsobaFizyczna', '', '', 1, 3,
   'choose(PłatnikRodzaj=2,PłatnikNazwisko,'''')'),
  (606, 19, 95, 14, 0, 8, 1, 'Data urodzenia', 'etd:DataUrodzenia', '', 'OsobaFizyczna', '', '', 1, 3,
   'choose(PłatnikRodzaj=2,PłatnikDataUr,0)'),
  (606, 27, 96, 14, 0, 1, 1, 'E-mail osoby fizycznej', 'Email', '', 'OsobaFizyczna', '', '', 1, 3, 'choose(PłatnikRodzaj=2,email,'''')');
UPDATE HYK.DefPodElem SET DPE_XMLPominGdyPuste = 1, DPE_Wyrazenie = 'choose(PłatnikRodzaj=2,'''',' || DPE_Wyrazenie || ')'
  WHERE DPE_DPNID = 606 AND DPE_ID IN (12, 13, 14);
UPDATE HYK.DefPodElem SET DPE_XMLPominGdyPuste = 1 WHERE DPE_DPNID = 606 AND DPE_ID = 11;
-- A correction's reason, typed in the editor ("Uzasadnienie korekty"), after the last box (P_ORDZU).
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie) VALUES
  (606, 570, 98, 79, 0, 1, 1, 'Uzasadnienie korekty', 'P_ORDZU', '', 'PozycjeSzczegolowe', '', '', 1, 3,
   'choose(PON:Korekta=1,CLIP(PON:TrescUzasadnienia),'''')');
-- The declaration part and the control sums read the sums after every other position (the
-- designer's computation order: DPE_Oblicz 4, by DPE_Rozmiar).
UPDATE HYK.DefPodElem SET DPE_Oblicz = 4, DPE_Rozmiar = 1, DPE_Wyrazenie = 'PoleZmiennej(1013,''' || DPE_XMLTagNazwa || ''','''')'
  WHERE DPE_DPNID = 606 AND (DPE_ID BETWEEN 510 AND 548 AND DPE_ID <> 539 OR DPE_ID IN (4, 551, 553, 562, 1006, 1007, 1011, 1012));
UPDATE HYK.DefPodElem SET DPE_Oblicz = 4, DPE_Rozmiar = 1, DPE_Wyrazenie = 'PoleZmiennej(1017,''' || DPE_XMLTagNazwa || ''','''')'
  WHERE DPE_DPNID = 606 AND DPE_ID IN (568, 569);
-- Every position the engine stores has a number (the file's elements keep their names).
UPDATE HYK.DefPodElem SET DPE_Numer = 100 + DPE_Lp WHERE DPE_DPNID = 606 AND DPE_Numer = 0 AND DPE_Typ <> 14;
UPDATE HYK.DefPodElem SET DPE_Kolor = CASE WHEN DPE_Oblicz = 4 THEN 1000 * DPE_Rozmiar ELSE 0 END + DPE_Lp WHERE DPE_DPNID = 606;
-- The checksum of the definition (a test recomputes it), so the editor accepts it as authorised.
UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '834fd4a209dc7c97d2c45e65cdf943f5' WHERE DPN_ID = 606;
