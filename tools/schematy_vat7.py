#!/usr/bin/env python3
"""Writes the schemas of the VAT-7 family under xsd/: VAT-7 (9..20), VAT-7K (5..14), VAT-7D (2..8) and the
attachment sections their files embed (VAT-ZD, ORD-ZU, VAT-ZZ, VAT-ZT, NAD-ZP), one file per namespace.

The files it writes are kept in the tree as data; the test "schematy_vat7_aktualne" runs it into a
scratch folder and compares (python3 tools/schematy_vat7.py --sprawdz). Each version's layout below is
transcribed from the forms' published XML layout (element order, which elements are always there, which
come in pairs or groups); the element types come from the official type libraries the files import.
Run from the source tree: python3 tools/schematy_vat7.py (writes the files), --sprawdz (compares only),
--do FOLDER (writes under another folder).
"""
import filecmp
import os
import sys
import tempfile

from schematy_typy import ADRES_RAD, ELEM2016, L2011, L2016, MF, STRU2016, US2011, glowa_schematu, potwierdzenie  # noqa: F401
L2018 = MF + "/2018/08/24/eD/DefinicjeTypy/"
STRU2018 = L2018 + "StrukturyDanych_v5-0E.xsd"

NAGLOWEK_KOMENTARZ = ("Written by this project from the form's published XML layout, in place of the official "
                      "schema the project does not hold; element types come from the official type libraries "
                      "imported below.")

# Attachment namespaces by the main declaration's set.
ZAL_NS = {
    "A": {"vzz": "/2012/08/28/eD/VATZZ/", "vzt": "/2012/08/28/eD/VATZT/", "vzd": "/2013/01/10/eD/VATZD/",
          "zzu": "/2011/10/07/eD/ORDZU/", "znzp": "/2012/08/28/eD/NADZP/"},
    "B": {"vzz": "/2016/08/03/eD/VATZZ/", "vzt": "/2016/07/29/eD/VATZT/", "vzd": "/2016/07/29/eD/VATZD/",
          "zzu": "/2016/02/05/eD/ORDZU/", "znzp": "/2016/07/29/eD/NADZP/"},
    "C": {"vzd": "/2019/02/07/eD/VATZD/", "zzu": "/2018/08/24/eD/ORDZU/"},
}

# Value types of the boxes (prefix t: the library of elementary types).
TYPY = {
    "K": "t:TKwotaC", "N": "t:TKwotaCNieujemna", "W1": "t:TWybor1", "W12": "t:TWybor1_2",
    "NAT": "t:TNaturalny", "TZ": "t:TZnakowy", "T40": "tns:TTekst40", "D": "tns:TDataWypelnienia",
    "E": "t:TAdresEmail", "NP": "tns:TKwotaCNiedodatnia",
}

# --- layouts -------------------------------------------------------------------------------
# Signs: an amount box is "N" (t:TKwotaCNieujemna) where the box cannot be negative. The published layout
# of these forms gives no sign rule; the office's own declaration part of JPK_V7M (1)
# (crd.gov.pl/wzor/2020/05/08/9393), the successor of VAT-7 (20), types as non-negative the boxes of the
# same meaning: the output tax on the stock-taking, the repayment of the cash-register relief, the tax on
# an intra-community acquisition of means of transport and of motor fuels, the surplus carried from the
# previous declaration, the correction under art. 89b(4), the cash-register relief deducted or refunded,
# the waived tax, the tax payable, the surplus, the refunds and the amount carried on. Every generation
# below types those boxes so; the other amounts take either sign. The input-tax correction under art. 89b(1)
# lowers the deduction: the same declaration part types it as not positive ("NP", t:TKwotaC at most 0), and
# so does every generation below that has the box.
# The filling date ("D") is a date from the first day of the month of the form's template (its namespace's
# date, 2016-08-01 for VAT-7 (17)): the office refuses a form filled in before the form existed.
# An item: "P_n:T" (always written), "P_n:T?" (written when it has a value), ("para", a, b) (two
# boxes written together or not at all), ("grupa", [...]) (a group written together or not at all),
# ("wybor", [...]) (at most one of the alternatives, each an item or a list).

def e(n, t, opt=True):
    return f"P_{n}:{t}" + ("?" if opt else "")

def para(a, b, t="K"):
    return ("para", f"P_{a}:{t}", f"P_{b}:{t}")

def sprzedaz(p0):
    """Boxes of the sales part, numbered from p0 (10 on the newer forms, 20 on the older)."""
    n = p0
    r = [e(n, "K"), e(n + 1, "K"), e(n + 2, "K"), e(n + 3, "K"), e(n + 4, "K"),
         para(n + 5, n + 6), para(n + 7, n + 8), para(n + 9, n + 10), e(n + 11, "K"), e(n + 12, "K"),
         para(n + 13, n + 14), para(n + 15, n + 16), para(n + 17, n + 18), para(n + 19, n + 20)]
    return r

# The newest forms (VAT-7K 11..14, VAT-7D 8, and 10/7 up to box 38).
def nowe_do_38():
    return sprzedaz(10) + [e(31, "K"), para(32, 33), para(34, 35), e(36, "N"), e(37, "N"), e(38, "N")]

def nowe_do_53():
    return nowe_do_38() + [e(39, "N"), e(40, "K", False), e(41, "K", False), e(42, "N"), para(43, 44),
                           para(45, 46), e(47, "K"), e(48, "K"), e(49, "NP"), e(50, "N"), e(51, "K"),
                           e(52, "N"), e(53, "N")]

def nowe_do_56():
    return nowe_do_53() + [e(54, "N", False), e(55, "N"), e(56, "N")]

FLAGI = lambda a: [e(a, "W1"), e(a + 1, "W1"), e(a + 2, "W1"), e(a + 3, "W1")]

K14 = nowe_do_56() + [
    ("grupa", ["P_57:N", ("wybor", [["P_58:N", "P_68:N"], "P_59:N", "P_60:N", "P_61:N"])]),
    e(62, "N")] + FLAGI(63) + [e(67, "W1"), e(69, "W1"), e(70, "W12", False), e(73, "E"), e(74, "T40"),
                                e(75, "D")]
K13 = nowe_do_56() + [
    ("grupa", ["P_57:N", ("wybor", [["P_58:N", "P_68:N"], "P_59:N", "P_60:N", "P_61:N"])]),
    e(62, "N")] + FLAGI(63) + [e(67, "W1"), e(69, "W12", False), e(72, "E"), e(73, "T40"), e(74, "D")]
K12 = nowe_do_56() + [
    ("grupa", ["P_57:N", ("wybor", [["P_58:N", "P_68:N"], ["P_59:N?", "P_70:W12"], "P_60:N", "P_61:N"]),
               "P_69:W12"]),
    e(62, "N")] + FLAGI(63) + [e(67, "W1"), e(71, "W12", False), e(74, "E"), e(75, "T40"), e(76, "D")]
# P_68 (a VAT-ZD attached, 1 or 2) is written by this program every time, but the office's form takes the
# file without it.
K11 = nowe_do_56() + [e(57, "N", False), e(58, "N"), e(59, "N"), e(60, "N"), e(61, "N")] + FLAGI(62) + [
    e(66, "W12"), e(67, "W12"), e(68, "W12"), e(69, "NAT"), e(73, "T40"), e(74, "D")]
D8 = nowe_do_53() + [e(54, "N"), e(55, "N"), e(56, "N"), e(57, "N", False),
                     ("grupa", ["P_58:N", "P_59:W12", "P_60:N?"]), e(61, "N"), e(62, "N"), e(63, "N", False),
                     e(64, "N"), e(65, "N"), e(66, "N"), e(67, "N")] + FLAGI(68) + [
    e(72, "W12"), e(73, "W12"), e(74, "W12"), e(75, "W12", False), e(76, "NAT"), e(80, "T40"), e(81, "D")]

def g16_do_51():
    return nowe_do_38() + [e(39, "K", False), e(40, "K", False), e(41, "N"), para(42, 43), para(44, 45),
                           e(46, "K"), e(47, "K"), e(48, "NP"), e(49, "K"), e(50, "N"), e(51, "N")]

K10 = g16_do_51() + [e(52, "N", False), e(53, "N"), e(54, "N"), e(55, "N", False), e(56, "N"), e(57, "N"),
                     e(58, "N"), e(59, "N")] + FLAGI(60) + [
    e(64, "W12", False), e(65, "W12"), e(66, "W12"), e(67, "W12", False), e(68, "NAT"), e(72, "T40"), e(73, "D")]

def d_zaliczki(p):
    """The VAT-7D part after the common boxes, from box p (the tax payable) to the activity flags."""
    return [e(p, "N"), e(p + 1, "N"), e(p + 2, "N"), e(p + 3, "N", False),
            ("grupa", [f"P_{p + 4}:N", f"P_{p + 5}:W12", f"P_{p + 6}:N?"]), e(p + 7, "N"), e(p + 8, "N"),
            e(p + 9, "N", False), e(p + 10, "N"), e(p + 11, "N"), e(p + 12, "N"), e(p + 13, "N")] + FLAGI(p + 14)

D7 = g16_do_51() + d_zaliczki(52) + [e(70, "W12", False), e(71, "W12"), e(72, "W12"), e(73, "W12"),
                                     e(74, "W12", False), e(75, "NAT"), e(79, "T40"), e(80, "D")]

def g15_do_50():
    return sprzedaz(10) + [e(31, "K"), para(32, 33), para(34, 35), e(36, "N"), e(37, "N"), e(38, "K", False),
                           e(39, "K", False), e(40, "N"), para(41, 42), para(43, 44), e(45, "K"), e(46, "K"),
                           e(47, "NP"), e(48, "K"), e(49, "N"), e(50, "N")]

K9 = g15_do_50() + [e(51, "N", False), e(52, "N"), e(53, "N"), e(54, "N", False), e(55, "N"), e(56, "N"),
                    e(57, "N"), e(58, "N")] + FLAGI(59) + [
    e(63, "W12", False), e(64, "W12"), e(65, "W12"), e(66, "W12", False), e(67, "NAT"), e(71, "T40"), e(72, "D")]
D6 = g15_do_50() + d_zaliczki(51) + [e(69, "W12", False), e(70, "W12"), e(71, "W12"), e(72, "W12"),
                                     e(73, "W12", False), e(74, "NAT"), e(78, "T40"), e(79, "D")]

K8 = sprzedaz(10) + [para(31, 32), e(33, "N"), e(34, "N"), e(35, "K", False), e(36, "K", False), e(37, "N"),
                     e(38, "K"), para(39, 40), para(41, 42), e(43, "K"), e(44, "K"), e(45, "K", False), e(46, "N"),
                     e(47, "N"), e(48, "N", False), e(49, "N"), e(50, "N", False), e(51, "N", False), e(52, "N"),
                     e(53, "N"), e(54, "N"), e(55, "N", False)] + FLAGI(56) + [
    e(60, "W12", False), e(61, "W12"), e(62, "W12"), e(63, "W1"), e(68, "TZ"), e(69, "D", False)]

def g11_do_69(zawsze):
    """The common part of VAT-7K 5..7 (boxes 20..69); `zawsze`: boxes 55, 60, 61, 65 always written."""
    return sprzedaz(20) + [para(41, 42), e(43, "N"), e(44, "N"), e(45, "K", False), e(46, "K", False), e(47, "N"),
                           e(48, "K"), para(49, 50), para(51, 52), e(53, "K"), e(54, "K"), e(55, "K", not zawsze),
                           e(56, "N"), e(57, "N"), e(58, "N", False), e(59, "N"), e(60, "N", not zawsze),
                           e(61, "N", not zawsze), e(62, "N"), e(63, "N"), e(64, "N"), e(65, "N", not zawsze)] + FLAGI(66)

def stare_do(p0, pary_przed, kody):
    """VAT-7 (9) and (10): boxes 20..23 single, then pairs; `pary_przed` pairs of sales before the two single
    export boxes, `kody` the pairs of acquisitions after them."""
    n = 20
    r = [e(n, "K"), e(n + 1, "K"), e(n + 2, "K"), e(n + 3, "K")]
    n += 4
    for _ in range(pary_przed):
        r.append(para(n, n + 1))
        n += 2
    r += [e(n, "K"), e(n + 1, "K")]
    n += 2
    for _ in range(kody):
        r.append(para(n, n + 1))
        n += 2
    # the stock-taking and the means of transport, the totals, the surplus carried, one more amount
    r += [e(n, "N"), e(n + 1, "N"), e(n + 2, "K", False), e(n + 3, "K", False), e(n + 4, "N"), e(n + 5, "K"),
          para(n + 6, n + 7), para(n + 8, n + 9), e(n + 10, "K"), e(n + 11, "K"), e(n + 12, "K"), e(n + 13, "N"),
          e(n + 14, "N"), e(n + 15, "N", False)]
    n += 16
    assert n == p0
    return r

V9 = stare_do(54, 3, 3) + [e(54, "N"), e(55, "N"), e(56, "N"), e(57, "N"), e(58, "N"), e(59, "N")] + FLAGI(60) + [
    e(64, "W12"), e(65, "W12")]
V10 = stare_do(56, 3, 4) + [e(56, "N"), e(57, "N"), e(58, "N"), e(59, "N"), e(60, "N"), e(61, "N"), e(62, "N")] + \
    FLAGI(63) + [e(67, "W12"), e(68, "W12")]

K7 = g11_do_69(True) + [e(70, "W12", False), e(71, "W12"), e(72, "W12"), ("grupa", ["P_73:W1", "P_74:NAT"])]
K6 = g11_do_69(False) + [e(70, "W12"), e(71, "W12")]
K5 = g11_do_69(False) + [e(70, "W1"), e(71, "W12"), e(72, "W12")]

def d2_do_75(zawsze):
    """The common part of VAT-7D 2..4 (boxes 20..75); `zawsze`: boxes 55, 66, 67, 71 always written."""
    return sprzedaz(20) + [para(41, 42), e(43, "N"), e(44, "N"), e(45, "K", False), e(46, "K", False), e(47, "N"),
                           e(48, "K"), para(49, 50), para(51, 52), e(53, "K"), e(54, "K"), e(55, "K", not zawsze),
                           e(56, "N"), e(57, "N"), e(58, "N", False), e(59, "N", False), e(60, "N"),
                           e(61, "N", False), ("grupa", ["P_62:N", "P_63:W12", "P_64:N?"]), e(65, "N"),
                           e(66, "N", not zawsze), e(67, "N", not zawsze), e(68, "N"), e(69, "N"), e(70, "N"),
                           e(71, "N", not zawsze)] + FLAGI(72)

D2 = d2_do_75(False) + [e(76, "W1"), e(77, "W12"), e(78, "W12"), e(79, "W1")]
D3 = d2_do_75(False) + [e(76, "W12"), e(77, "W12"), e(78, "W1")]
D4 = d2_do_75(True) + [e(76, "W12", False), e(77, "W12"), e(78, "W12"), e(79, "W1"),
                       ("grupa", ["P_80:W1", "P_81:NAT"])]
D5 = sprzedaz(10) + [para(31, 32), e(33, "N"), e(34, "N"), e(35, "K", False), e(36, "K", False), e(37, "N"),
                     e(38, "K"), para(39, 40), para(41, 42), e(43, "K"), e(44, "K"), e(45, "K", False), e(46, "N"),
                     e(47, "N"), e(48, "N", False), e(49, "N", False), e(50, "N"), e(51, "N", False),
                     ("grupa", ["P_52:N", "P_53:W12", "P_54:N?"]), e(55, "N"), e(56, "N", False),
                     e(57, "N", False), e(58, "N"), e(59, "N"), e(60, "N"), e(61, "N", False)] + FLAGI(62) + [
    e(66, "W12", False), e(67, "W12"), e(68, "W12"), e(69, "W1"), e(70, "W1"), e(75, "TZ"), e(76, "D", False)]

# --- instruction texts ---------------------------------------------------------------------
O1 = ("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
      "niezgodnych z rzeczywistością.")
O2 = ("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
      "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")
def pouczenie(poz, ustawa, przecinek=True, spacja=False, wypadek="przypadku", przecinek2=True):
    p = f"poz. {poz}" if spacja else f"poz.{poz}"
    return (f"W {wypadek} niewpłacenia w obowiązującym terminie kwoty z {p} lub wpłacenia jej w niepełnej "
            f"wysokości{',' if przecinek else ''} niniejsza deklaracja stanowi podstawę do wystawienia tytułu "
            f"wykonawczego{',' if przecinek2 else ''} zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o "
            f"postępowaniu egzekucyjnym w administracji ({ustawa}).")
U2005 = "Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm."
U2012 = "Dz.U. z 2012 r. poz. 1015, z późn. zm."
U2012D = "Dz.U. z 2012 r. poz.1015, z późn. zm."
U2014 = "Dz. U. z 2014 r. poz. 1619, z późn. zm."
T5 = ("W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.58 lub wpłacenia jej w niepełnej, wysokości "
      "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
      "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm.).")

# --- versions ------------------------------------------------------------------------------
# kod, wariant, wersjaSchemy (None: no attribute), namespace path or old schema path, set, period element,
# layout, instructions [(element, fixed text or None for "1")], subject kind, birth date, address.
WERSJE = [
    dict(form="VAT-7K", kod="VAT-7K (5)", wariant=5, ws=None, stary="Repozytorium/Deklaracje/VAT/VAT-7K(5)_v1-0.xsd",
         poz=K5, pouczenia=[("Pouczenie", T5), ("Oswiadczenie", O1)], podmiot="bez", data=True, adres=True),
    dict(form="VAT-7K", kod="VAT-7K (6)", wariant=6, ws="1-1", stary="Repozytorium/Deklaracje/VAT/VAT-7K(6)_v1-1.xsd",
         poz=K6, pouczenia=[("Pouczenie", pouczenie(58, U2005)), ("Oswiadczenie", O1)], podmiot="bez", data=True,
         adres=True),
    dict(form="VAT-7K", kod="VAT-7K (7)", wariant=7, ws="1-0E", ns="2013/01/17/1084/", zestaw="A", poz=K7,
         pouczenia=[("Pouczenie", pouczenie(58, U2012)), ("Oswiadczenie", O1)], podmiot="etd2011", data=True,
         adres=True),
    dict(form="VAT-7K", kod="VAT-7K (8)", wariant=8, ws="1-0E", ns="2013/04/09/1114/", zestaw="A", poz=K8,
         pouczenia=[("Pouczenie", pouczenie(48, U2012)), ("Oswiadczenie", O1)], podmiot="etd2011", data=True,
         adres=False),
    dict(form="VAT-7K", kod="VAT-7K (9)", wariant=9, ws="1-0E", ns="2015/07/09/2480/", zestaw="A", poz=K9,
         pouczenia=[("Pouczenie1", pouczenie(51, U2014, spacja=True, przecinek2=False)), ("Pouczenie2", O2)],
         podmiot="wlasny", data=True, adres=False),
    dict(form="VAT-7K", kod="VAT-7K (10)", wariant=10, ws="1-0E", ns="2016/01/18/3119/", zestaw="A", poz=K10,
         pouczenia=[("Pouczenie1", pouczenie(52, U2014, spacja=True, przecinek2=False)), ("Pouczenie2", O2)],
         podmiot="wlasny", data=True, adres=False),
    dict(form="VAT-7K", kod="VAT-7K (11)", wariant=11, ws="1-0E", ns="2016/08/05/3413/", zestaw="B", poz=K11,
         pouczenia=[("Pouczenia", None)], podmiot="etd", data=True, adres=False),
    dict(form="VAT-7K", kod="VAT-7K (12)", wariant=12, ws="1-2E", ns="2018/08/28/5663/", zestaw="B", poz=K12,
         pouczenia=[("Pouczenia", None)], podmiot="osobaEtd", data=True, adres=False),
    dict(form="VAT-7K", kod="VAT-7K (13)", wariant=13, ws="1-0E", ns="2019/02/11/7012/", zestaw="C", poz=K13,
         pouczenia=[("Pouczenia", None)], podmiot="osobaEtd", data=True, adres=False),
    dict(form="VAT-7K", kod="VAT-7K (14)", wariant=14, ws="1-0E", ns="2019/11/08/8838/", zestaw="C", poz=K14,
         pouczenia=[("Pouczenia", None)], podmiot="wlasny", data=False, adres=False),
    dict(form="VAT-7D", kod="VAT-7D (2)", wariant=2, ws=None, stary="Repozytorium/Deklaracje/VAT/VAT-7D(2)_v1-0.xsd",
         poz=D2, pouczenia=[("Pouczenie", pouczenie(61, U2005)), ("Oswiadczenie", O1)], podmiot="bez", data=False,
         adres=True),
    dict(form="VAT-7D", kod="VAT-7D (3)", wariant=3, ws="1-0", stary="Repozytorium/Deklaracje/VAT/VAT-7D(3)_v1-0.xsd",
         poz=D3, pouczenia=[("Pouczenie", pouczenie(61, U2005)), ("Oswiadczenie", O1)], podmiot="bez", data=False,
         adres=True),
    dict(form="VAT-7D", kod="VAT-7D (4)", wariant=4, ws="1-0E", ns="2013/01/17/1083/", zestaw="A", poz=D4,
         pouczenia=[("Pouczenie", pouczenie(61, U2012D)), ("Oswiadczenie", O1)], podmiot="etd2011", data=False,
         adres=True),
    dict(form="VAT-7D", kod="VAT-7D (5)", wariant=5, ws="1-0E", ns="2013/04/09/1112/", zestaw="A", poz=D5,
         pouczenia=[("Pouczenie", pouczenie(51, U2012D)), ("Oswiadczenie", O1)], podmiot="etd2011", data=False,
         adres=False),
    dict(form="VAT-7D", kod="VAT-7D (6)", wariant=6, ws="1-0E", ns="2015/07/09/2482/", zestaw="A", poz=D6,
         pouczenia=[("Pouczenie1", pouczenie(54, U2014, przecinek2=False)), ("Pouczenie2", O2)],
         podmiot="wlasny", data=False, adres=False),
    dict(form="VAT-7D", kod="VAT-7D (7)", wariant=7, ws="1-0E", ns="2016/01/19/3122/", zestaw="A", poz=D7,
         pouczenia=[("Pouczenie1", pouczenie(55, U2014, spacja=True, przecinek2=False)), ("Pouczenie2", O2)],
         podmiot="wlasny", data=False, adres=False),
    dict(form="VAT-7D", kod="VAT-7D (8)", wariant=8, ws="1-0E", ns="2016/08/05/3414/", zestaw="B", poz=D8,
         pouczenia=[("Pouczenia", None)], podmiot="etdBezDaty", data=False, adres=False),
]

# VAT-7 (v + 6) has the boxes, subject and attachment sections of VAT-7K (v) from VAT-7 (11) on; it differs in
# its code, variant, namespace, period (a month) and instruction texts.
P53 = ("W wypadku niewpłacenia w obowiązującym terminie kwoty z poz.53 lub wpłacenia jej w niepełnej wysokości "
       "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
       "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn.zm).")
P55 = pouczenie(55, U2005, wypadek="wypadku")

def vat7(v, k, **zmiany):
    w = dict(next(x for x in WERSJE if x["kod"] == k))
    w.update(form="VAT-7", kod=f"VAT-7 ({v})", wariant=v)
    w.update(zmiany)
    return w

def vat7_stary(v, plik, poz, pouczenie_tekst):
    return dict(form="VAT-7", kod=f"VAT-7 ({v})", wariant=v, ws=None, stary=plik, poz=poz,
                pouczenia=[("Pouczenie", pouczenie_tekst), ("Oswiadczenie", O1)], podmiot="bez", data=True,
                adres=True, bez_zalacznikow=True)

WERSJE = [
    vat7_stary(9, "Repozytorium/Deklaracje/VAT/VAT-7(9)_v2-0.xsd", V9, P53),
    vat7_stary(10, "Repozytorium/Deklaracje/VAT/VAT-7(10)_v1-0.xsd", V10, P55),
    vat7(11, "VAT-7K (5)", stary="Repozytorium/Deklaracje/VAT/VAT-7(11)_v1-0.xsd",
         pouczenia=[("Pouczenie", pouczenie(58, U2005)), ("Oswiadczenie", O1)]),
    vat7(12, "VAT-7K (6)", ws="1-0", stary="Repozytorium/Deklaracje/VAT/VAT-7(12)_v1-0.xsd"),
    vat7(13, "VAT-7K (7)", ns="2013/01/17/1085/"),
    vat7(14, "VAT-7K (8)", ns="2013/04/09/1113/"),
    vat7(15, "VAT-7K (9)", ws="1-1E", ns="2015/09/04/2567/"),
    vat7(16, "VAT-7K (10)", ns="2016/01/18/3120/"),
    vat7(17, "VAT-7K (11)", ns="2016/08/05/3412/"),
    vat7(18, "VAT-7K (12)", ws="1-1E", ns="2018/08/27/5658/"),
    vat7(19, "VAT-7K (13)", ns="2019/02/11/7013/"),
    vat7(20, "VAT-7K (14)", ns="2019/11/08/8836/"),
] + WERSJE

# The first year of the periods each version's file takes (Rok, minInclusive): the year of the first period
# the form version is filed for, as its published schema gives it (VAT-7 (17) from 2016, VAT-7 (20) from
# 2020); for a version of the old repository, the year the office first took the version. The layouts give
# no last year: a version's file takes every later year.
PIERWSZY_ROK = {
    "VAT-7 (9)": 2008, "VAT-7 (10)": 2008, "VAT-7 (11)": 2010, "VAT-7 (12)": 2011, "VAT-7 (13)": 2013,
    "VAT-7 (14)": 2013, "VAT-7 (15)": 2015, "VAT-7 (16)": 2016, "VAT-7 (17)": 2016, "VAT-7 (18)": 2018,
    "VAT-7 (19)": 2019, "VAT-7 (20)": 2020,
    "VAT-7K (5)": 2010, "VAT-7K (6)": 2011, "VAT-7K (7)": 2013, "VAT-7K (8)": 2013, "VAT-7K (9)": 2015,
    "VAT-7K (10)": 2016, "VAT-7K (11)": 2016, "VAT-7K (12)": 2018, "VAT-7K (13)": 2019, "VAT-7K (14)": 2020,
    "VAT-7D (2)": 2010, "VAT-7D (3)": 2011, "VAT-7D (4)": 2013, "VAT-7D (5)": 2013, "VAT-7D (6)": 2015,
    "VAT-7D (7)": 2016, "VAT-7D (8)": 2016,
}

# Attachment headers by main version: kind -> list of (kodSystemowy, wersjaSchemy or None, variant).
def zalaczniki(w):
    k = w["form"]
    d = k == "VAT-7D"
    if w.get("bez_zalacznikow"):
        return [], {}
    if w.get("stary"):
        kolej = ["VATZZ", "VATZT", "NADZP", "ORDZU"] if d else ["VATZT", "VATZZ", "ORDZU"]
        return kolej, {"VATZZ": [("VAT-ZZ (5)", None, 5)], "VATZT": [("VAT-ZT (5)", None, 5)],
                       "NADZP": [("NAD-ZP (2)", None, 2)], "ORDZU": [("ORD-ZU (2)", None, 2)]}
    z = w["zestaw"]
    if z == "C":
        return ["VATZD", "ORDZU"], {"VATZD": [("VAT-ZD (1)", "3-0E", 1)],
                                    "ORDZU": [("ORD-ZU (3)", "2-0E", 3), ("ORD-ZU (2)", "2-0E", 2)]}
    kolej = ["VATZZ", "VATZT", "NADZP", "VATZD", "ORDZU"] if d else ["VATZZ", "VATZT", "VATZD", "ORDZU"]
    if z == "B":
        return kolej, {"VATZZ": [("VAT-ZZ (5)", "2-1E", 5)], "VATZT": [("VAT-ZT (5)", "2-0E", 5)],
                       "NADZP": [("NAD-ZP (2)", "2-0E", 2)], "VATZD": [("VAT-ZD (1)", "2-0E", 1)],
                       "ORDZU": [("ORD-ZU (3)", "1-0E", 3), ("ORD-ZU (2)", "2-0E", 2)]}
    # Set A. NAD-ZP of VAT-7D 4 and 5: the layout leaves the schema version open; these documents declare
    # the NAD-ZP namespace of VAT-7D 6 and 7, whose layout gives "1-0E".
    return kolej, {"VATZZ": [("VAT-ZZ (5)", "1-0E", 5)], "VATZT": [("VAT-ZT (5)", "1-0E", 5)],
                   "NADZP": [("NAD-ZP (2)", "1-0E", 2)], "VATZD": [("VAT-ZD (1)", "1-0E", 1)],
                   "ORDZU": [("ORD-ZU (2)", "2-0E", 2)]}

SEKCJE = {  # element, form code, prefix, positions
    "VATZZ": ("Wniosek_VAT-ZZ", "VAT-ZZ", "vzz", [("P_8", "NAT"), ("P_9", "N"), ("P_10", "TT")]),
    "VATZT": ("Wniosek_VAT-ZT", "VAT-ZT", "vzt", [("P_10", "N"), ("P_11", "TT")]),
    "NADZP": ("Wniosek_NAD-ZP", "NAD-ZP", "znzp", [("P_8", "N"), ("P_9", "TT")]),
    "VATZD": ("Wniosek_VAT-ZD", "VAT-ZD", "vzd", None),
    "ORDZU": ("Zalacznik_ORD-ZU", "ORD-ZU", "zzu", [("P_13", "TT")]),
}
TYPY["TT"] = "t:TTekstowy"

# --- writing -------------------------------------------------------------------------------
def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")

def element(n, t, opt, ind, pre="tns"):
    typ = TYPY[t].replace("tns:", pre + ":")
    mo = ' minOccurs="0"' if opt else ""
    return f'{ind}<xsd:element name="{n}" type="{typ}"{mo}/>\n'

def pozycja(it, ind, pre):
    if isinstance(it, str):
        n, t = it.split(":")
        opt = t.endswith("?")
        return element(n, t.rstrip("?"), opt, ind, pre)
    if it[0] == "para":
        return (f'{ind}<xsd:sequence minOccurs="0">\n' + pozycja(it[1].split("?")[0], ind + "  ", pre) +
                pozycja(it[2], ind + "  ", pre) + f"{ind}</xsd:sequence>\n")
    if it[0] == "grupa":
        return (f'{ind}<xsd:sequence minOccurs="0">\n' + "".join(pozycja(x, ind + "  ", pre) for x in it[1]) +
                f"{ind}</xsd:sequence>\n")
    if it[0] == "wybor":
        s = f'{ind}<xsd:choice minOccurs="0">\n'
        for alt in it[1]:
            if isinstance(alt, list):
                s += f"{ind}  <xsd:sequence>\n" + "".join(pozycja(x, ind + "    ", pre) for x in alt) + f"{ind}  </xsd:sequence>\n"
            else:
                s += pozycja(alt, ind + "  ", pre)
        return s + f"{ind}</xsd:choice>\n"
    raise ValueError(it)

def nazwa_pelna(ind):
    return (f'{ind}<xsd:element name="PelnaNazwa">\n{ind}  <xsd:simpleType>\n'
            f'{ind}    <xsd:restriction base="xsd:token"><xsd:minLength value="1"/><xsd:maxLength value="240"/></xsd:restriction>\n'
            f'{ind}  </xsd:simpleType>\n{ind}</xsd:element>\n')

def typ_podmiotu(nazwa, data, adres, pre_tns):
    """The subject's identification (and address) as a complex type of the file's own namespace."""
    p = pre_tns
    s = f'  <xsd:complexType name="{nazwa}">\n    <xsd:sequence>\n      <xsd:choice>\n'
    s += ('        <xsd:element name="OsobaFizyczna">\n          <xsd:complexType>\n            <xsd:sequence>\n'
          '              <xsd:element name="NIP" type="t:TNrNIP"/>\n'
          '              <xsd:element name="ImiePierwsze" type="t:TImie"/>\n'
          '              <xsd:element name="Nazwisko" type="t:TNazwisko"/>\n')
    if data:
        s += '              <xsd:element name="DataUrodzenia" type="t:TData"/>\n'
    s += '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n'
    s += ('        <xsd:element name="OsobaNiefizyczna">\n          <xsd:complexType>\n            <xsd:sequence>\n'
          '              <xsd:element name="NIP" type="t:TNrNIP"/>\n' + nazwa_pelna("              ") +
          '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n')
    s += "      </xsd:choice>\n"
    if adres:
        s += f'      <xsd:element name="AdresZamieszkaniaSiedziby" type="{p}:TAdresRAD"/>\n'
    s += "    </xsd:sequence>\n  </xsd:complexType>\n"
    if adres:
        s += ADRES_RAD
    return s

def kod_formularza(kod, warianty, ind):
    """KodFormularza with its fixed attributes; several admitted headers give enumerations."""
    kody = sorted({w[0] for w in warianty})
    wersje = sorted({w[1] for w in warianty if w[1]})
    s = f'{ind}<xsd:element name="KodFormularza">\n{ind}  <xsd:complexType>\n{ind}    <xsd:simpleContent>\n'
    s += f'{ind}      <xsd:extension base="tns:TKod{kod.replace("-", "")}">\n'
    for a, vals in (("kodSystemowy", kody), ("wersjaSchemy", wersje)):
        if not vals:
            continue
        if len(vals) == 1:
            s += f'{ind}        <xsd:attribute name="{a}" type="xsd:string" use="required" fixed="{vals[0]}"/>\n'
        else:
            s += f'{ind}        <xsd:attribute name="{a}" use="required">\n{ind}          <xsd:simpleType>\n'
            s += f'{ind}            <xsd:restriction base="xsd:string">\n'
            s += "".join(f'{ind}              <xsd:enumeration value="{v}"/>\n' for v in vals)
            s += f'{ind}            </xsd:restriction>\n{ind}          </xsd:simpleType>\n{ind}        </xsd:attribute>\n'
    return s

def naglowek_zalacznika(kod, warianty, ind):
    s = f"{ind}<xsd:element name=\"Naglowek\">\n{ind}  <xsd:complexType>\n{ind}    <xsd:sequence>\n"
    s += kod_formularza(kod, warianty, ind + "      ")
    s += f'{ind}            </xsd:extension>\n{ind}          </xsd:simpleContent>\n{ind}        </xsd:complexType>\n{ind}      </xsd:element>\n'
    war = sorted({str(w[2]) for w in warianty})
    s += f'{ind}      <xsd:element name="WariantFormularza">\n{ind}        <xsd:simpleType>\n{ind}          <xsd:restriction base="xsd:byte">\n'
    s += "".join(f'{ind}            <xsd:enumeration value="{v}"/>\n' for v in war)
    s += f'{ind}          </xsd:restriction>\n{ind}        </xsd:simpleType>\n{ind}      </xsd:element>\n'
    s += f"{ind}    </xsd:sequence>\n{ind}  </xsd:complexType>\n{ind}</xsd:element>\n"
    return s

def typ_kodu(kod):
    return (f'  <xsd:simpleType name="TKod{kod.replace("-", "")}">\n    <xsd:restriction base="xsd:string">\n'
            f'      <xsd:enumeration value="{kod}"/>\n    </xsd:restriction>\n  </xsd:simpleType>\n')

def sekcja(rodzaj, warianty, ind):
    el, kod, _, pozycje = SEKCJE[rodzaj]
    s = f'{ind}<xsd:element name="{el}" minOccurs="0">\n{ind}  <xsd:complexType>\n{ind}    <xsd:sequence>\n'
    s += naglowek_zalacznika(kod, warianty, ind + "      ")
    s += f'{ind}      <xsd:element name="PozycjeSzczegolowe">\n{ind}        <xsd:complexType>\n{ind}          <xsd:sequence>\n'
    i2 = ind + "            "
    if pozycje is None:   # VAT-ZD: the invoices, then the totals
        s += (f'{i2}<xsd:element name="P_B" maxOccurs="unbounded">\n{i2}  <xsd:complexType>\n{i2}    <xsd:sequence>\n'
              f'{i2}      <xsd:element name="P_BB" type="t:TZnakowy"/>\n'
              f'{i2}      <xsd:element name="P_BC" type="t:TNrNIP"/>\n'
              f'{i2}      <xsd:element name="P_BD1" type="t:TZnakowy"/>\n'
              # the export refuses an invoice issued before 2011 (the relief's first year)
              f'{i2}      <xsd:element name="P_BD2">\n{i2}        <xsd:simpleType>\n'
              f'{i2}          <xsd:restriction base="t:TData"><xsd:minInclusive value="2011-01-01"/></xsd:restriction>\n'
              f'{i2}        </xsd:simpleType>\n{i2}      </xsd:element>\n'
              f'{i2}      <xsd:element name="P_BE" type="t:TData"/>\n'
              f'{i2}      <xsd:element name="P_BF" type="t:TKwota2Nieujemna"/>\n'
              f'{i2}      <xsd:element name="P_BG" type="t:TKwota2Nieujemna"/>\n'
              f'{i2}    </xsd:sequence>\n'
              f'{i2}    <xsd:attribute name="typ" type="xsd:string" use="required" fixed="G"/>\n'
              f'{i2}  </xsd:complexType>\n{i2}</xsd:element>\n'
              f'{i2}<xsd:element name="P_10" type="t:TKwotaCNieujemna"/>\n'
              f'{i2}<xsd:element name="P_11" type="t:TKwotaCNieujemna"/>\n')
    else:
        for n, t in pozycje:
            s += f'{i2}<xsd:element name="{n}" type="{TYPY[t]}"/>\n'
    s += f'{ind}          </xsd:sequence>\n{ind}        </xsd:complexType>\n{ind}      </xsd:element>\n'
    s += f"{ind}    </xsd:sequence>\n{ind}  </xsd:complexType>\n{ind}</xsd:element>\n"
    return s

def importy(lib, etd=None):
    """Imports of one file: the elementary types (t) and, where it differs, the subject's namespace."""
    s = f'  <xsd:import namespace="{lib[0]}" schemaLocation="{lib[1]}"/>\n'
    if etd and etd[0] != lib[0]:
        s += f'  <xsd:import namespace="{etd[0]}" schemaLocation="{etd[1]}"/>\n'
    return s

def glowa(tns, prefiksy, uwaga=""):
    return glowa_schematu(tns, prefiksy, NAGLOWEK_KOMENTARZ + uwaga, odstep="\n            ")

KORZEN = "."        # the folder that holds xsd/ (the source tree, or the check's scratch folder)
NAPISANE = {}       # path -> text of every file written by this run

def pisz(sciezka, tekst):
    # One file per path: a section namespace shared by several forms gets one schema, and two versions that
    # would write it differently are a fault of this generator.
    if sciezka in NAPISANE:
        if NAPISANE[sciezka] != tekst:
            raise ValueError(f"{sciezka}: two different schemas for one namespace")
        return
    NAPISANE[sciezka] = tekst
    pelna = os.path.join(KORZEN, sciezka)
    os.makedirs(os.path.dirname(pelna), exist_ok=True)
    with open(pelna, "w", encoding="utf-8") as f:
        f.write(tekst)

def wersja(w):
    stary = bool(w.get("stary"))
    z = w.get("zestaw")
    # The elementary types: the document's own library where the project holds it, else the nearest held one
    # (2016/01/25). The office codes: the document's own list (2011/06/21 for set A and, as nearest, the old
    # repository's forms).
    if z == "C":
        lib = (L2018, STRU2018)
    else:
        lib = (L2016, STRU2016 if z == "B" else ELEM2016)
    lib_sekcji = lib
    uwagi = ""
    if z == "A" or stary:
        uwagi = ("\n     The project holds of the 2011/06/21 library only its office codes: the other types come from "
                 "the nearest library it holds, 2016/01/25.")
    folder = "xsd/e-deklaracje.mf.gov.pl/" + w["stary"] if stary else "xsd/crd.gov.pl/wzor/" + w["ns"]
    tns = None if stary else "http://crd.gov.pl/wzor/" + w["ns"]
    katalog = os.path.dirname(folder) if stary else folder
    pre = "tns" if tns else ""
    # The subject: where its elements are in another namespace than the form's, a file of that namespace.
    us = None         # (prefix, namespace) of TKodUS
    etd = None        # (namespace, location) of the subject's own file
    typ_podm = None   # the qualified name of the subject's type
    pliki = {}
    if stary:
        us = ("us", L2011, US2011)
    elif z == "A":
        if w["podmiot"] == "etd2011":
            etd = (L2011, "Podmiot.xsd")
            pliki["Podmiot.xsd"] = (glowa(L2011, [("t", L2016), ("etd", L2011)],
                                          "\n     The subject's identification in the namespace of the 2011/06/21 "
                                          "library, whose structures the project does not hold; its office codes "
                                          "are included from the official list.") +
                                    f'  <xsd:include schemaLocation="{US2011}"/>\n' + importy((L2016, ELEM2016)) +
                                    typ_podmiotu("TPodmiotVAT7", w["data"], w["adres"], "etd") + "</xsd:schema>\n")
            typ_podm = "etd:TPodmiotVAT7"
            us = ("etd", L2011, None)
        else:
            us = ("us", L2011, US2011)
    else:
        us = ("t", lib[0], None)
        if w["podmiot"] == "etdBezDaty":
            etd = (L2016, "Podmiot.xsd")
            pliki["Podmiot.xsd"] = (glowa(L2016, [("t", L2016)],
                                          "\n     The official structures of 2016/01/25 with the subject of a VAT-7D, "
                                          "whose natural person has no birth date.") +
                                    f'  <xsd:include schemaLocation="{STRU2016}"/>\n' +
                                    '''  <xsd:complexType name="TPodmiotVAT7D">
    <xsd:choice>
      <xsd:element name="OsobaFizyczna">
        <xsd:complexType>
          <xsd:sequence>
            <xsd:element name="NIP" type="t:TNrNIP"/>
            <xsd:element name="ImiePierwsze" type="t:TImie"/>
            <xsd:element name="Nazwisko" type="t:TNazwisko"/>
          </xsd:sequence>
        </xsd:complexType>
      </xsd:element>
      <xsd:element name="OsobaNiefizyczna" type="t:TIdentyfikatorOsobyNiefizycznej"/>
    </xsd:choice>
  </xsd:complexType>
</xsd:schema>
''')
            typ_podm = "t:TPodmiotVAT7D"
            lib = (L2016, "Podmiot.xsd")
        elif w["podmiot"] == "etd":
            typ_podm = "t:TPodmiotDowolnyBezAdresu"
    prefiksy = [("t", lib[0])]
    if etd and etd[0] != lib[0]:
        prefiksy.append(("etd", etd[0]))
    if us[0] == "us":
        prefiksy.append(("us", us[1]))
    kolej, naglowki = zalaczniki(w)
    zal_ns = {} if stary else {r: MF + ZAL_NS[z][SEKCJE[r][2]] for r in kolej}
    for r in kolej:
        if r in zal_ns:
            prefiksy.append((SEKCJE[r][2], zal_ns[r]))
    opis = ("; the attachment sections in the files of their namespaces." if zal_ns else
            " with its attachment sections." if kolej else ". The form has no attachment sections.")
    rok_od = PIERWSZY_ROK[w["kod"]]
    zasady = ("\n     Rules the layout does not state: the amount boxes typed t:TKwotaCNieujemna are those the office's"
              "\n     declaration part of JPK_V7M (1) types non-negative for the same box (the others take either sign);"
              f"\n     Rok from {rok_od}, the year of the first period the version is filed for; Zalaczniki may be"
              "\n     left out, as the office's form takes the file without it.")
    if w["poz"] is K11:
        zasady += "\n     P_68 (a VAT-ZD attached) may be left out, as the office's form takes the file without it."
    if any(t is None for _, t in w["pouczenia"]):
        zasady += "\n     Pouczenia: the number 1 (\"1.0\" too), as in JPK_V7M (1)."
    s = glowa(tns, prefiksy, uwagi + "\n     Layout of " + w["kod"] + opis + zasady)
    s += f'  <xsd:import namespace="{lib[0]}" schemaLocation="{lib[1]}"/>\n'
    if etd and etd[0] != lib[0]:
        s += f'  <xsd:import namespace="{etd[0]}" schemaLocation="{etd[1]}"/>\n'
    if us[0] == "us":
        s += f'  <xsd:import namespace="{us[1]}" schemaLocation="{us[2]}"/>\n'
    for r in kolej:
        if r in zal_ns:
            s += f'  <xsd:import namespace="{zal_ns[r]}" schemaLocation="{zal_ns[r]}schemat.xsd"/>\n'
    q = (pre + ":") if pre else ""
    s += typ_kodu(w["form"])
    s += ('  <xsd:simpleType name="TTekst40">\n    <xsd:restriction base="t:TZnakowy">\n'
          '      <xsd:maxLength value="40"/>\n    </xsd:restriction>\n  </xsd:simpleType>\n')
    if pola_typu(("grupa", w["poz"]), "NP", []):
        s += ('  <xsd:simpleType name="TKwotaCNiedodatnia">\n    <xsd:restriction base="t:TKwotaC">\n'
              '      <xsd:maxInclusive value="0"/>\n    </xsd:restriction>\n  </xsd:simpleType>\n')
    if pola_typu(("grupa", w["poz"]), "D", []):
        assert not stary, "a filling date needs the template's date of a namespaced form"
        s += ('  <xsd:simpleType name="TDataWypelnienia">\n    <xsd:restriction base="t:TData">\n'
              f'      <xsd:minInclusive value="{w["ns"][:7].replace("/", "-")}-01"/>\n'
              '    </xsd:restriction>\n  </xsd:simpleType>\n')
    # The subject.
    if typ_podm is None:
        if w["podmiot"] == "osobaEtd":
            s += ('  <xsd:complexType name="TPodmiotVAT7">\n    <xsd:choice>\n'
                  '      <xsd:element name="OsobaFizyczna" type="t:TIdentyfikatorOsobyFizycznej2"/>\n'
                  '      <xsd:element name="OsobaNiefizyczna">\n        <xsd:complexType>\n          <xsd:sequence>\n'
                  '            <xsd:element name="NIP" type="t:TNrNIP"/>\n' + nazwa_pelna("            ") +
                  '          </xsd:sequence>\n        </xsd:complexType>\n      </xsd:element>\n'
                  '    </xsd:choice>\n  </xsd:complexType>\n')
        else:
            s += typ_podmiotu("TPodmiotVAT7", w["data"], w["adres"], pre or "")
        typ_podm = q + "TPodmiotVAT7"
    if not pre:
        s = s.replace('type=":TAdresRAD"', 'type="TAdresRAD"').replace("tns:TTekst40", "TTekst40").replace(
            'base="tns:TKod', 'base="TKod')
    kodus = f"{us[0]}:TKodUS"
    okres, typ_okresu = ("Miesiac", "t:TMiesiac") if w["form"] == "VAT-7" else ("Kwartal", "t:TKwartal")
    s += '  <xsd:element name="Deklaracja">\n    <xsd:complexType>\n      <xsd:sequence>\n'
    s += '        <xsd:element name="Naglowek">\n          <xsd:complexType>\n            <xsd:sequence>\n'
    s += kod_formularza(w["form"], [(w["kod"], w["ws"], w["wariant"])], "              ")
    s += '                      <xsd:attribute name="kodPodatku" type="xsd:string" use="required" fixed="VAT"/>\n'
    s += '                      <xsd:attribute name="rodzajZobowiazania" type="xsd:string" use="required" fixed="Z"/>\n'
    s += ('                    </xsd:extension>\n                  </xsd:simpleContent>\n'
          '                </xsd:complexType>\n              </xsd:element>\n')
    s += (f'              <xsd:element name="WariantFormularza">\n                <xsd:simpleType>\n'
          f'                  <xsd:restriction base="xsd:byte"><xsd:enumeration value="{w["wariant"]}"/></xsd:restriction>\n'
          f'                </xsd:simpleType>\n              </xsd:element>\n')
    s += ('              <xsd:element name="CelZlozenia">\n                <xsd:complexType>\n'
          '                  <xsd:simpleContent>\n                    <xsd:extension base="t:TCelZlozenia">\n'
          '                      <xsd:attribute name="poz" type="xsd:string" use="required" fixed="P_7"/>\n'
          '                    </xsd:extension>\n                  </xsd:simpleContent>\n'
          '                </xsd:complexType>\n              </xsd:element>\n')
    s += ('              <xsd:element name="Rok">\n                <xsd:simpleType>\n'
          f'                  <xsd:restriction base="t:TRok"><xsd:minInclusive value="{rok_od}"/></xsd:restriction>\n'
          '                </xsd:simpleType>\n              </xsd:element>\n')
    s += f'              <xsd:element name="{okres}" type="{typ_okresu}"/>\n'
    s += f'              <xsd:element name="KodUrzedu" type="{kodus}"/>\n'
    s += '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n'
    s += ('        <xsd:element name="Podmiot1">\n          <xsd:complexType>\n            <xsd:complexContent>\n'
          f'              <xsd:extension base="{typ_podm}">\n'
          '                <xsd:attribute name="rola" type="xsd:string" use="required" fixed="Podatnik"/>\n'
          '              </xsd:extension>\n            </xsd:complexContent>\n          </xsd:complexType>\n'
          '        </xsd:element>\n')
    s += '        <xsd:element name="PozycjeSzczegolowe">\n          <xsd:complexType>\n            <xsd:sequence>\n'
    for it in w["poz"]:
        s += pozycja(it, "              ", pre or "")
    s += '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n'
    if not pre:
        s = s.replace('type=":TTekst40"', 'type="TTekst40"')
    for el, tekst in w["pouczenia"]:
        if tekst is None:
            # As in the office's declaration part of JPK_V7M (1).
            s += potwierdzenie(el, "t")
        else:
            s += (f'        <xsd:element name="{el}">\n          <xsd:simpleType>\n'
                  f'            <xsd:restriction base="xsd:string">\n'
                  f'              <xsd:enumeration value="{esc(tekst)}"/>\n'
                  f'            </xsd:restriction>\n          </xsd:simpleType>\n        </xsd:element>\n')
    # Zalaczniki: this program writes it every time (also empty); the office's form takes a file without it.
    s += '        <xsd:element name="Zalaczniki" minOccurs="0">\n          <xsd:complexType>\n            <xsd:sequence>\n'
    for r in kolej:
        if r in zal_ns:
            s += f'              <xsd:element ref="{SEKCJE[r][2]}:{SEKCJE[r][0]}" minOccurs="0"/>\n'
        else:
            s += sekcja(r, naglowki[r], "              ")
    s += '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n'
    s += "      </xsd:sequence>\n    </xsd:complexType>\n  </xsd:element>\n"
    if stary:
        for r in kolej:
            s += typ_kodu(SEKCJE[r][1])
    s += "</xsd:schema>\n"
    if not pre:
        s = s.replace('base="tns:TKod', 'base="TKod')
    pisz(folder if stary else folder + "schemat.xsd", s)
    for nazwa, tekst in pliki.items():
        pisz(os.path.join(katalog, nazwa), tekst)
    # The attachment sections of the namespaced versions: one file per namespace, under the address the
    # namespace names, shared by every form that embeds it.
    for r in kolej:
        if r not in zal_ns:
            continue
        el, kod, p, _ = SEKCJE[r]
        t = glowa(zal_ns[r], [("t", lib_sekcji[0])], f"\n     The {kod} section as the VAT-7 family embeds it in "
                  f"its declaration's Zalaczniki (set {z}). Its header names one form (kodSystemowy) and"
                  "\n     carries that form's variant (WariantFormularza), whatever version of the attachment the user keeps.")
        t += f'  <xsd:import namespace="{lib_sekcji[0]}" schemaLocation="{lib_sekcji[1]}"/>\n'
        t += typ_kodu(kod)
        sek = sekcja(r, naglowki[r], "  ").replace(' minOccurs="0">', ">", 1)
        t += sek + "</xsd:schema>\n"
        pisz(sciezka_sekcji(zal_ns[r]), t)

# The table of the boxes each version types as not negative, for the form that refuses a negative typed into
# one (C++, beside the writer's version records): the same layouts as the schemas, so the two never differ.
TABELA_NIEUJEMNYCH = "engine/vatxml/wersje/PolaNieujemne.h"

def pola_typu(it, typ, out):
    """The numbers of the boxes of type `typ` in a layout item (a box, a pair, a group or a choice)."""
    if isinstance(it, str):
        n, t = it.split(":")
        if t.rstrip("?") == typ:
            out.append(int(n[2:]))
    elif it[0] == "para":
        for x in it[1:]:
            pola_typu(x, typ, out)
    elif it[0] == "grupa":
        for x in it[1]:
            pola_typu(x, typ, out)
    elif it[0] == "wybor":
        for alt in it[1]:
            for x in alt if isinstance(alt, list) else [alt]:
                pola_typu(x, typ, out)
    return out

def tabela_nieujemnych():
    wiersze = []
    for w in WERSJE:
        pola = sorted(set(pola_typu(("grupa", w["poz"]), "N", [])))
        niedodatnie = sorted(set(pola_typu(("grupa", w["poz"]), "NP", [])))
        wiersze.append((w["kod"], pola, niedodatnie))
    szer = max(len(p) for _, p, _ in wiersze) + 1
    szer_nd = max(len(p) for _, _, p in wiersze) + 1
    t = ("#pragma once\n"
         "// Written by tools/schematy_vat7.py from the layouts it writes the family's schemas of; the test\n"
         "// schematy_vat7_aktualne fails when this file is not its output. Per form version (its system code), the\n"
         "// boxes of PozycjeSzczegolowe (P_n) that the schema types as not negative (t:TKwotaCNieujemna) and those\n"
         "// it types as not positive (t:TKwotaC at most 0), each ascending, 0 after the last.\n"
         '#include "host/rt/types.h"\n\n'
         "namespace vatxml::wersje {\n\n"
         "struct PolaNieujemne {\n"
         "    const char* kodSystemowy;\n"
         f"    Short pola[{szer}];\n"
         f"    Short niedodatnie[{szer_nd}];\n"
         "};\n"
         "inline constexpr PolaNieujemne PolaNieujemneWersji[] = {\n")
    for kod, pola, nd in wiersze:
        t += f'    {{"{kod}", {{{", ".join(str(n) for n in pola)}}}, {{{", ".join(str(n) for n in nd)}}}}},\n'
    return t + "};\n\n}  // namespace vatxml::wersje\n"

# The first year of each version, for the forms that refuse a period before it where it is typed (C++, beside
# the writer's version records): the same table as the schemas' Rok, so the two never differ.
TABELA_LAT = "engine/vatxml/wersje/PierwszyRokWersji.h"

def tabela_lat():
    t = ("#pragma once\n"
         "// Written by tools/schematy_vat7.py from the table it writes the family's schemas' Rok from; the test\n"
         "// schematy_vat7_aktualne fails when this file is not its output. Per form version (its system code), the\n"
         "// first year of the periods its file takes; no version has a last one.\n"
         '#include "host/rt/types.h"\n\n'
         "namespace vatxml::wersje {\n\n"
         "struct PierwszyRok {\n"
         "    const char* kodSystemowy;\n"
         "    Short rok;\n"
         "};\n"
         "inline constexpr PierwszyRok PierwszyRokWersji[] = {\n")
    for w in WERSJE:
        t += f'    {{"{w["kod"]}", {PIERWSZY_ROK[w["kod"]]}}},\n'
    return t + "};\n\n}  // namespace vatxml::wersje\n"

def sciezka_sekcji(ns):
    return "xsd/" + ns.split("://", 1)[1] + "schemat.xsd"

def main(argv):
    global KORZEN
    sprawdz = "--sprawdz" in argv
    if "--do" in argv:
        KORZEN = argv[argv.index("--do") + 1]
    zrodlo = "."
    if sprawdz:
        tmp = tempfile.TemporaryDirectory()
        KORZEN = tmp.name
    for w in WERSJE:
        wersja(w)
    pisz(TABELA_NIEUJEMNYCH, tabela_nieujemnych())
    pisz(TABELA_LAT, tabela_lat())
    if not sprawdz:
        return 0
    # The check: every file this generator writes equals the one kept in the tree.
    rozne = [p for p in sorted(NAPISANE) if not os.path.exists(os.path.join(zrodlo, p)) or
             not filecmp.cmp(os.path.join(zrodlo, p), os.path.join(KORZEN, p), shallow=False)]
    for p in rozne:
        print(f"differs from the generator's output: {p}")
    return 1 if rozne else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
