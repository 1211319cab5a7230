-- A plain VAT-27 (2) correction for May 2026 of an organisation: a changed supply (its buyer's name
-- longer than 20 characters), another supply, a service, the totals, telephone and date of filling.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status, PON_Korekta)
VALUES (7697, 1, 960, 26, 2026, 5, 3, 1, 1);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7697, 1, 960, 1, '', '526-000-12-46', 0, 0),
(7697, 1, 960, 7, '', '1', 0, 0),
(7697, 1, 960, 8, '', '1', 0, 0),
(7697, 1, 960, 9, '', 'Firma Sp. z o.o.', 0, 0),
(7697, 1, 960, 11, '', '', 1500.50, 0),
(7697, 1, 960, 12, '', '', 300, 0),
(7697, 1, 960, 23, '', '  600 100 200', 0, 0),
(7697, 1, 960, 24, '', '10-06-2026', 0, 0),
(7697, 1, 960, 55, '', '1471', 0, 0),
(7697, 1, 960, 56, '', '146893016', 0, 0),
(7697, 1, 960, 1000, '123-456-32-18', 'Odbiorca & Spółka Jawna z bardzo długą nazwą', 1000.50, 1),
(7697, 1, 960, 1001, '7792233445', 'Drugi', 500, 0),
(7697, 1, 960, 16000, '7792233445', 'Usługobiorca', 300, 0);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 960;
