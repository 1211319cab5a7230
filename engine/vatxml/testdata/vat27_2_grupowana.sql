-- A grouped VAT-27 (2) filing for May 2026 of a natural person: one buyer under two spellings of
-- its VAT number, the group's name carried by a later row, a buyer whose rows cancel out, and a
-- buyer whose name is chosen in the services.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status, PON_Korekta)
VALUES (7697, 1, 970, 26, 2026, 5, 4, 1, 0);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7697, 1, 970, 1, '', '526-000-12-46', 0, 0),
(7697, 1, 970, 7, '', '0', 0, 0),
(7697, 1, 970, 8, '', '2', 0, 0),
(7697, 1, 970, 11, '', '', 215, 0),
(7697, 1, 970, 12, '', '', 60, 0),
(7697, 1, 970, 52, '', 'Kowalski', 0, 0),
(7697, 1, 970, 53, '', 'Jan', 0, 0),
(7697, 1, 970, 54, '', '17-05-1980', 0, 0),
(7697, 1, 970, 55, '', '0202', 0, 0),
(7697, 1, 970, 56, '', '146893016', 0, 0),
(7697, 1, 970, 1000, '123-456-32-18', 'Nabywca A', 100, 0),
(7697, 1, 970, 1001, '1234563218', 'Nabywca A bis', 50, 0),
(7697, 1, 970, 1002, ' 123-456-32-18 ', 'Nabywca A (nazwa grupy)', 25, 16),
(7697, 1, 970, 1003, '9999999999', 'Zero', 10, 0),
(7697, 1, 970, 1004, '9999999999', 'Zero', -10, 0),
(7697, 1, 970, 1005, '7792233445', 'Klient', 40, 0),
(7697, 1, 970, 16000, '7792233445', 'Klient Usługowy', 60, 16);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 970;
