-- A PIT-4R (3) of 2025 of an organisation with its ORD-ZU justification; an amount stored without
-- its divisor (item 20) counts as 0; the office is a row of Urzedy.
INSERT INTO HYK.Urzedy (URZ_GIDTyp, URZ_GIDFirma, URZ_GIDNumer, URZ_GIDLp, URZ_Akronim, URZ_Nazwa, URZ_Kod)
VALUES (3, 1, 990, 0, 'US-TEST', 'Urząd Skarbowy testowy', '1471');
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status, PON_USNumer)
VALUES (7000, 1, 980, 207, 2025, 12, 3, 1, 990);
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status, PON_Glowna, PON_TrescUzasadnienia)
VALUES (7000, 1, 981, 250, 2025, 12, 2, 1, 980, 'Korekta: błąd w poz. 25 & 26  ');
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7000, 1, 980, 1, '', '526-000-12-46', 0, 0),
(7000, 1, 980, 6, '', '', 2, 0),
(7000, 1, 980, 7, '', '', 1, 0),
(7000, 1, 980, 8, '', 'Płatnik Sp. z o.o.', 0, 0),
(7000, 1, 980, 9, '', 'Polska', 0, 0),
(7000, 1, 980, 10, '', 'Mazowieckie', 0, 0),
(7000, 1, 980, 11, '', 'Warszawa', 0, 0),
(7000, 1, 980, 12, '', 'Warszawa', 0, 0),
(7000, 1, 980, 13, '', 'Prosta', 0, 0),
(7000, 1, 980, 14, '', '1', 0, 0),
(7000, 1, 980, 16, '', 'Warszawa', 0, 0),
(7000, 1, 980, 17, '', '00-001', 0, 0),
(7000, 1, 980, 18, '', 'Warszawa', 0, 0),
(7000, 1, 980, 701, '', '146893016', 0, 0),
(7000, 1, 980, 19, '', '', 1000, 1),
(7000, 1, 980, 20, '', '', 500, 0),
(7000, 1, 980, 25, '', '', 230, 1),
(7000, 1, 980, 43, '', '', 1200, 100),
(7000, 1, 980, 178, '', '', 99, 1),
(7000, 1, 980, 179, '', 'Uwagi płatnika', 0, 0);
