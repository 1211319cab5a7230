-- Attachments of the VAT-7 (20) of vat7_20.sql: a VAT-ZD notification with two creditor invoices
-- (the first of two VAT rates, a debtor-side row that is not the notification's) and an ORD-ZU.
UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDNumer = 900 AND POE_GIDLp = 195;
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_Glowna, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status, PON_TrescUzasadnienia)
VALUES (7714, 1, 901, 900, 2026, 11, 1, 1, ''),
       (2769, 1, 902, 900, 2026, 11, 3, 1, 'Korekta wynika z ujęcia faktury FV/10 & noty <pilne>.');
INSERT INTO HYK.KntAdresy (KnA_GIDTyp, KnA_GIDFirma, KnA_GIDNumer, KnA_Nazwa1, KnA_Nazwa2, KnA_Nazwa3, KnA_NipE) VALUES
(864, 1, 9001, 'Hurtownia Beta', '', 'Sp. z o.o.', '951-123-45-67'),
(864, 1, 9002, 'Jan Kowalski', 'Usługi', 'ul. Polna 1', '7770001112');
INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer,
                            PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) VALUES
(901, 1, 1, 1, 5001, 1, 9001, 1, 'FV/2026/06/15', 82349, 82379, 0),
(901, 2, 1, 1, 5002, 1, 9002, 2, 'FV/2026/06/01', 82335, 82365, 0),
(901, 3, 1, 1, 5003, 1, 9002, 2, 'FZ/2026/05/20', 82323, 82353, 1);
INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_Netto, PEV_Vat) VALUES
(901, 1, 1, 100.40, 23.09),
(901, 1, 2, 50.30, 11.57),
(901, 2, 1, 1000.00, 230.00),
(901, 3, 1, 400.00, 92.00);
