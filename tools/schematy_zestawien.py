#!/usr/bin/env python3
"""Writes the schemas of the summary forms under xsd/: VAT-UE and VAT-UEK (1) to (5), VAT-27 (1) and (2)
with VAT-27K (1), and the project's type files they take their taxpayer from.

The files are kept in the tree as data; a test runs this script with --sprawdz and fails when a kept
file is not its output. Each version's layout below is transcribed from the forms' published XML
layout; a rule several versions share is written once here, with its reason beside it.
Run from the source tree: python3 tools/schematy_zestawien.py [--sprawdz] [tree]
"""
import os
import sys

from schematy_typy import ELEM2016, L2011, L2016, MF, STRU2016, US2011, glowa_schematu, potwierdzenie  # noqa: F401
L2020 = MF + "/2020/03/11/eD/DefinicjeTypy/"
KCK = MF + "/2013/05/23/eD/KodyCECHKRAJOW/"
WZOR = "http://crd.gov.pl/wzor/"
PROJEKT = WZOR + "typy-projektu/"
STRU2020 = L2020 + "StrukturyDanych_v6-0E.xsd"
KCK_XSD = KCK + "KodyCechKrajow_v3-0E.xsd"
STARE = "e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/VAT/"

KOMENTARZ = ("Written by this project from the form's published XML layout, in place of the official schema the\n"
             "     project does not hold; element types come from the official type libraries imported below.")
OSWIADCZENIE = ("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
                "danych niezgodnych z rzeczywistością.")
POUCZENIE = "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."


def glowa(tns, prefiksy, uwaga=""):
    """The file's opening: the comment, the schema element with its prefixes and target namespace."""
    return glowa_schematu(tns, prefiksy, KOMENTARZ + uwaga, koniec="\n-->")


def importuj(ns, miejsce):
    return f'  <xsd:import namespace="{ns}" schemaLocation="{miejsce}"/>\n'


def wyliczenie(wartosci, baza="xsd:string"):
    return (f'<xsd:simpleType><xsd:restriction base="{baza}">' +
            "".join(f'<xsd:enumeration value="{v}"/>' for v in wartosci) + "</xsd:restriction></xsd:simpleType>")


def wariant(warianty):
    """The form's variant: a number, so that blanks around it are taken as the office's type collapses
    them (an enumeration, not a fixed value: the validator compares a fixed value as written)."""
    return wyliczenie(warianty, "xsd:byte")


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


# --- the rules every summary form shares -----------------------------------------------------

def typy_wspolne(q, lib, rok_od, rok_do, kody, kwota):
    """The simple types of one form file: its form code, its year, the country, the VAT number, the
    flags and the position amount. `q`: the prefix of the file's own types ("tns:" or "")."""
    s = ("  <!-- The form code: the one form this file describes (the sibling form has a file of its own). -->\n"
         if len(kody) == 1 else "  <!-- The form codes of the forms whose documents share this address. -->\n")
    # A string, not a token: the office's form code takes no blank around it.
    s += ('  <xsd:simpleType name="TKodFormularza">\n    <xsd:restriction base="xsd:string">' +
          "".join(f'<xsd:enumeration value="{k}"/>' for k in kody) + "</xsd:restriction>\n  </xsd:simpleType>\n")
    s += (f"  <!-- The period's year: from the first year of the form version (the export refuses an earlier one)\n"
          f"       to {rok_do}. -->\n"
          f'  <xsd:simpleType name="TRokFormularza">\n'
          f'    <xsd:restriction base="{lib}:TRok"><xsd:minInclusive value="{rok_od}"/>'
          f'<xsd:maxInclusive value="{rok_do}"/></xsd:restriction>\n  </xsd:simpleType>\n')
    if kwota:
        s += ("  <!-- A position's amount: the form's field takes at most 12 digits before the point. -->\n"
              f'  <xsd:simpleType name="TKwotaPozycji">\n'
              f'    <xsd:restriction base="{kwota}"><xsd:minExclusive value="-1000000000000"/>'
              f'<xsd:maxExclusive value="1000000000000"/></xsd:restriction>\n  </xsd:simpleType>\n')
    return s


def typy_ue(q):
    return (
        "  <!-- The country of a contractor in another member state: the official list of the member states'\n"
        "       codes without Poland's. -->\n"
        '  <xsd:simpleType name="TKodKrajuUE">\n'
        '    <xsd:restriction base="kck:MSCountryCode_Type"><xsd:pattern value="P[A-KM-Z]|[A-OQ-Z][A-Z]"/></xsd:restriction>\n'
        "  </xsd:simpleType>\n"
        "  <!-- The contractor's VAT number without its country prefix: digits, upper-case letters and the signs\n"
        "       + and *, at most 12 characters (the longest a member state issues). A string, not a token: a\n"
        "       blank, leading or inside, is no character of a VAT number. -->\n"
        '  <xsd:simpleType name="TNrVatUE">\n'
        '    <xsd:restriction base="xsd:string"><xsd:pattern value="[0-9A-Z+*]{1,12}"/></xsd:restriction>\n'
        "  </xsd:simpleType>\n"
        "  <!-- 1: no triangular transaction (no return of call-off stock), 2: triangular (a return). -->\n"
        '  <xsd:simpleType name="TJedenDwa">\n'
        '    <xsd:restriction base="xsd:byte"><xsd:enumeration value="1"/><xsd:enumeration value="2"/></xsd:restriction>\n'
        "  </xsd:simpleType>\n")


# Sections of the VAT-UE forms: group, element letter, flag element (None for services).
SEKCJE_UE = [("Grupa1", "D", True), ("Grupa2", "N", True), ("Grupa3", "U", False)]


def el(n, t):
    return f'<xsd:element name="{n}" type="{t}"/>'


def strona(l, strona_, flaga, q, kraj="TKodKrajuUE", nr="TNrVatUE"):
    """The elements a to d of one position (of one side of a correction: strona_ "B" or "J")."""
    p = f"P_{l}{strona_}"
    s = el(p + "a", q + kraj) + el(p + "b", q + nr) + el(p + "c", q + "TKwotaPozycji")
    return s + (el(p + "d", q + "TJedenDwa") if flaga else "")


def strona_c(strona_, q):
    """A call-off stock position: country, number, then the replaced contractor's number or the return flag."""
    p = f"P_C{strona_}"
    return (el(p + "a", q + "TKodKrajuUE") + el(p + "b", q + "TNrVatUE") +
            f'<xsd:choice>{el(p + "c", q + "TNrVatUE")}{el(p + "d", q + "TJedenDwa")}</xsd:choice>')


def korekta(b, j):
    """A correction's group: the before side with an optional after side, or the after side alone."""
    return f'<xsd:choice><xsd:sequence>{b}<xsd:sequence minOccurs="0">{j}</xsd:sequence></xsd:sequence><xsd:sequence>{j}</xsd:sequence></xsd:choice>'


def grupy(rodzaj, q, sekcje, zwrot, pusty_przed=False, pusta_grupa=False):
    """The group types: rodzaj "UE" (a summary), "UEK" (a correction) or "oba" (the old repository's
    file, which takes both)."""
    s = ""
    for g, l, flaga in sekcje:
        ue = f"<xsd:sequence>{strona(l, '', flaga, q)}</xsd:sequence>"
        b = strona(l, "B", flaga, q, *(("TKodKrajuUEPrzed", "TNrVatUEPrzed") if pusty_przed else ()))
        k = korekta(b, strona(l, "J", flaga, q))
        tresc = ue if rodzaj == "UE" else k if rodzaj == "UEK" else f"<xsd:choice>{ue}{k}</xsd:choice>"
        if pusta_grupa:
            tresc = tresc.replace("<xsd:choice>", '<xsd:choice minOccurs="0">', 1)
        s += f'  <xsd:complexType name="T{g}">\n    {tresc}\n  </xsd:complexType>\n'
    if zwrot:
        tresc = (f"<xsd:sequence>{strona_c('', q)}</xsd:sequence>" if rodzaj == "UE"
                 else korekta(strona_c("B", q), strona_c("J", q)))
        if pusta_grupa:
            tresc = tresc.replace("<xsd:choice>", '<xsd:choice minOccurs="0">', 1)
        s += f'  <xsd:complexType name="TGrupa4">\n    {tresc}\n  </xsd:complexType>\n'
    return s


def klucze(rodzaj, p, sekcje, zwrot):
    """One position per key in a section, as the form's sums and pairs make them: supplies and
    acquisitions by country, number and triangular flag, services by country and number, call-off stock
    by country, number and each of its third fields. A correction keys its before and its after sides."""
    strony = {"UE": [""], "UEK": ["B", "J"], "oba": ["", "B", "J"]}[rodzaj]
    s = ("          <!-- One position per key in a section: the office takes a contractor's positions of one key\n"
         "               as one (the computation sums them before the section is filled). -->\n")
    sek = [(g, l, ["a", "b"] + (["d"] if flaga else [])) for g, l, flaga in sekcje]
    for g, l, pola in sek:
        for st in strony:
            s += (f'          <xsd:unique name="Klucz{g}{st}"><xsd:selector xpath="{p}{g}"/>' +
                  "".join(f'<xsd:field xpath="{p}P_{l}{st}{x}"/>' for x in pola) + "</xsd:unique>\n")
    if zwrot:
        for st in strony:
            for trzecie in ("c", "d"):
                s += (f'          <xsd:unique name="KluczGrupa4{st}{trzecie}"><xsd:selector xpath="{p}Grupa4"/>' +
                      "".join(f'<xsd:field xpath="{p}P_C{st}{x}"/>' for x in ("a", "b", trzecie)) + "</xsd:unique>\n")
    return s


def kod_formularza(q, kody_systemowe, wersja_schemy, dodatkowe=""):
    s = ('          <xsd:element name="KodFormularza">\n            <xsd:complexType>\n              <xsd:simpleContent>\n'
         f'                <xsd:extension base="{q}TKodFormularza">\n'
         f'                  <xsd:attribute name="kodSystemowy" use="required">{wyliczenie(kody_systemowe)}</xsd:attribute>\n')
    if wersja_schemy:
        s += f'                  <xsd:attribute name="wersjaSchemy" use="required">{wyliczenie(wersja_schemy)}</xsd:attribute>\n'
    s += dodatkowe
    return s + "                </xsd:extension>\n              </xsd:simpleContent>\n            </xsd:complexType>\n          </xsd:element>\n"


def okres(lib, okresy):
    """The period element: the month, the quarter or either, as the form has them."""
    e = {"M": f'<xsd:element name="Miesiac" type="{lib}:TMiesiac"/>', "K": f'<xsd:element name="Kwartal" type="{lib}:TKwartal"/>'}
    if len(okresy) == 1:
        return "<!-- The form is monthly only (a quarterly summary is closed for a period after 2016). -->" + e[okresy]
    return "<xsd:choice>" + "".join(e[o] for o in okresy) + "</xsd:choice>"


def podmiot(baza):
    return ('        <xsd:element name="Podmiot1">\n          <xsd:complexType>\n            <xsd:complexContent>\n'
            f'              <xsd:extension base="{baza}">\n'
            '                <xsd:attribute name="rola" type="xsd:string" use="required" fixed="Podatnik"/>\n'
            '              </xsd:extension>\n            </xsd:complexContent>\n          </xsd:complexType>\n        </xsd:element>\n')


def zamkniecie(nazwa, tekst, lib):
    """The closing instructions or statement: a text as it stands, or the value 1 as the number the
    office's form takes ("1.0" too)."""
    if tekst == "1":
        return potwierdzenie(nazwa, lib)
    return f'        <xsd:element name="{nazwa}" type="xsd:string" fixed="{esc(tekst)}"/>\n'


# --- VAT-UE and VAT-UEK ----------------------------------------------------------------------

# Per file: path, target namespace (None: the old repository's file without one), kinds ("UE", "UEK",
# "oba"), system codes, schema version, variant, first year, last year, periods, sections, call-off stock,
# types library (prefix, namespace, location), office codes (prefix, namespace, location or None: in the
# types library), taxpayer base, amount base, closing element and text, comment.
def ue(**w):
    return w


T2011 = ("etd", L2011, PROJEKT + "StrukturyDanych_2011-06-21.xsd")
T2016 = ("etd", L2016, STRU2016)
T2020 = ("etd", L2020, STRU2020)
UWAGA_2011 = ("\n     The types namespace the form declares (2011/06/21) is held only as its office-code library: the\n"
              "     identification and address structures of that namespace are the project's own\n"
              "     (typy-projektu/StrukturyDanych_2011-06-21.xsd), typed by the 2016/01/25 library.")
UWAGA_STARY = ("\n     The old schema repository's address serves VAT-UE and VAT-UEK alike, so this schema takes the\n"
               "     documents of both: the summary's groups and the correction's (its \"before\" elements B and its\n"
               "     \"after\" elements J), and both form codes.\n"
               "     The form gives no types namespace: the element types come from the 2016/01/25 library, the\n"
               "     office codes from the 2011/06/21 list.")
# From 2017 the summaries are monthly only (a quarterly one is closed for a period after 2016).
MIESIAC = "M"
OBA = "MK"

WERSJE_UE = [
    ue(plik=STARE + "VAT-UE(1)_v2-0.xsd", tns=None, rodzaj="oba", kody=["VAT-UE", "VAT-UEK"],
       systemowe=["VAT-UE(1)", "VATUEK(1)"], ws=None, wariant=1, od=2007, do=2030, okresy=OBA,
       sekcje=SEKCJE_UE[:2], zwrot=False, pusty_przed=True, cel="oba", uwaga=UWAGA_STARY),
    # The old repository's VAT-UE (2) serves the periods before the fourth quarter of 2011 (then the
    # form's namespace begins).
    ue(plik=STARE + "VAT-UE(2)_v1-0.xsd", tns=None, rodzaj="oba", kody=["VAT-UE", "VAT-UEK"],
       systemowe=["VAT-UE (2)", "VATUEK (2)"], ws=None, wariant=2, od=2007, do=2011, okresy=OBA,
       sekcje=SEKCJE_UE, zwrot=False, pusty_przed=False, cel="po", uwaga=UWAGA_STARY),
    ue(ns="2011/10/25/690/", rodzaj="UE", kody=["VAT-UE"], systemowe=["VAT-UE (2)"], ws=["1-1E"], wariant=2,
       od=2011, do=2030, okresy=OBA, sekcje=SEKCJE_UE, zwrot=False, typy=T2011, podmiot="etd:TPodmiotDowolny",
       kwota="e16:TKwota2", koniec=("Oswiadczenie", OSWIADCZENIE), uwaga=UWAGA_2011),
    ue(ns="2011/10/19/687/", rodzaj="UEK", kody=["VAT-UEK"], systemowe=["VATUEK (2)"], ws=["1-1E"], wariant=2,
       od=2011, do=2030, okresy=OBA, sekcje=SEKCJE_UE, zwrot=False, typy=T2011, podmiot="etd:TPodmiotDowolny",
       kwota="e16:TKwota2", koniec=("Oswiadczenie", OSWIADCZENIE), uwaga=UWAGA_2011),
]
UWAGA_3B = ("\n     Form (3) and its variant (3B) share this namespace: (3) reports amounts to the grosz, (3B)\n"
            "     in whole zloty, so the amounts take two decimals.")
for kod, ns, rodzaj in (("VAT-UE", "2013/06/18/1215/", "UE"), ("VAT-UEK", "2013/06/18/1214/", "UEK")):
    WERSJE_UE.append(ue(ns=ns, rodzaj=rodzaj, kody=[kod], systemowe=[kod.replace("-UEK", "UEK") + " (3)"],
                        ws=["1-0E"], wariant=3, od=2013, do=2030, okresy=OBA, sekcje=SEKCJE_UE, zwrot=False,
                        typy=T2011, podmiot="etd:TPodmiotDowolnyBezAdresu", kwota="e16:TKwota2",
                        koniec=("Pouczenie", POUCZENIE), uwaga=UWAGA_2011 + UWAGA_3B))
for kod, ns, rodzaj in (("VAT-UE", "2017/01/11/3846/", "UE"), ("VAT-UEK", "2017/01/11/3845/", "UEK")):
    WERSJE_UE.append(ue(ns=ns, rodzaj=rodzaj, kody=[kod], systemowe=[kod.replace("-UEK", "UEK") + " (4)"],
                        ws=["1-0E"], wariant=4, od=2017, do=2030, okresy=MIESIAC, sekcje=SEKCJE_UE, zwrot=False,
                        typy=T2016, podmiot="etd:TPodmiotDowolnyBezAdresu2", kwota="etd:TKwotaC",
                        koniec=("Pouczenie", "1"), pusta_grupa=rodzaj == "UEK",
                        uwaga="\n     The taxpayer is the library's subject whose natural person has no PESEL, as the form has it." +
                        ("\n     A correction's group may be empty (neither side written), as the office's form takes it."
                         if rodzaj == "UEK" else "")))
# Form (5): call-off stock; its taxpayer has neither REGON nor PESEL (the library's subject without both).
for kod, ns, rodzaj in (("VAT-UE", "2020/07/03/9690/", "UE"), ("VAT-UEK", "2020/07/03/9689/", "UEK")):
    WERSJE_UE.append(ue(ns=ns, rodzaj=rodzaj, kody=[kod], systemowe=[kod.replace("-UEK", "UEK") + " (5)"],
                        ws=["1-0E"], wariant=5, od=2020, do=2030, okresy=MIESIAC, sekcje=SEKCJE_UE, zwrot=True,
                        typy=T2020, podmiot="etd:TPodmiotDowolnyBezAdresu3", kwota="etd:TKwotaC",
                        koniec=("Pouczenie", "1"), pusta_grupa=rodzaj == "UEK",
                        uwaga="\n     The taxpayer is the library's subject without REGON and without PESEL, as the form has it." +
                        ("\n     A correction's group may be empty (neither side written), as the office's form takes it."
                         if rodzaj == "UEK" else "")))


def plik_ue(w):
    stary = "plik" in w
    q = "" if stary else "tns:"
    p = "" if stary else "tns:"
    if stary:
        prefiksy = [("e16", L2016), ("kck", KCK), ("etd", L2011)]
        s = glowa(None, prefiksy, w["uwaga"])
        s += importuj(L2016, ELEM2016) + importuj(KCK, KCK_XSD) + importuj(L2011, US2011)
        s += f'  <xsd:include schemaLocation="{PROJEKT}PodmiotBezPrzedrostka.xsd"/>\n'
        lib, kwota, podm, kodus = "e16", "e16:TKwota2", "TPodmiotDowolny", "etd:TKodUS"
        koniec = ("Oswiadczenie", OSWIADCZENIE)
    else:
        tp, tns_typow, miejsce = w["typy"]
        tns = WZOR + w["ns"]
        prefiksy = ([("e16", L2016)] if tns_typow == L2011 else []) + [("kck", KCK), (tp, tns_typow)]
        s = glowa(tns, prefiksy, w["uwaga"])
        if tns_typow == L2011:
            s += importuj(L2016, ELEM2016)
        s += importuj(KCK, KCK_XSD) + importuj(tns_typow, miejsce)
        lib = "e16" if tns_typow == L2011 else "etd"
        kwota, podm, kodus, koniec = w["kwota"], w["podmiot"], "etd:TKodUS", w["koniec"]
    s += typy_wspolne(q, lib, w["od"], w["do"], w["kody"], kwota)
    s += typy_ue(q)
    if stary and w["pusty_przed"]:
        s += ("  <!-- The \"before\" side of a VAT-UEK correction's pair for a contractor the correction adds: the\n"
              "       form writes it with an empty country and number (amount 0). -->\n"
              '  <xsd:simpleType name="TPusty">\n    <xsd:restriction base="xsd:string"><xsd:length value="0"/></xsd:restriction>\n  </xsd:simpleType>\n'
              '  <xsd:simpleType name="TKodKrajuUEPrzed">\n    <xsd:union memberTypes="TKodKrajuUE TPusty"/>\n  </xsd:simpleType>\n'
              '  <xsd:simpleType name="TNrVatUEPrzed">\n    <xsd:union memberTypes="TNrVatUE TPusty"/>\n  </xsd:simpleType>\n')
    s += grupy(w["rodzaj"], q, w["sekcje"], w["zwrot"], stary and w["pusty_przed"], w.get("pusta_grupa", False))
    s += '  <xsd:element name="Deklaracja">\n    <xsd:complexType>\n      <xsd:sequence>\n'
    s += '        <xsd:element name="Naglowek">\n          <xsd:complexType>\n            <xsd:sequence>\n'
    s += kod_formularza(q, w["systemowe"], w["ws"])
    s += f'              <xsd:element name="WariantFormularza">{wariant([str(w["wariant"])])}</xsd:element>\n'
    s += f'              <xsd:element name="Rok" type="{q}TRokFormularza"/>\n'
    # The first filing only, as a value of the library's type (a fixed value would be compared as text,
    # refusing " 1 ", which the office's number type collapses).
    cel = (f'<xsd:element name="CelZlozenia"%s><xsd:simpleType><xsd:restriction base="{lib}:TCelZlozenia">'
           '<xsd:enumeration value="1"/></xsd:restriction></xsd:simpleType></xsd:element>')
    if stary:
        # The old VAT-UE writes its purpose before the period (form (1)) or after it; the old VAT-UEK none.
        opt = cel % ' minOccurs="0"'
        s += "              " + (opt if w["cel"] == "oba" else "") + okres(lib, w["okresy"]) + opt + "\n"
    else:
        s += f'              {okres(lib, w["okresy"])}{cel % ""}\n'
    s += f'              <xsd:element name="KodUrzedu" type="{kodus}"/>\n'
    s += '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n'
    s += podmiot(podm)
    grupy_el = [g for g, _, _ in w["sekcje"]] + (["Grupa4"] if w["zwrot"] else [])
    s += ('        <xsd:element name="PozycjeSzczegolowe">\n          <xsd:complexType>\n            <xsd:sequence>' +
          "".join(f'<xsd:element name="{g}" type="{q}T{g}" minOccurs="0" maxOccurs="unbounded"/>' for g in grupy_el) +
          "</xsd:sequence>\n          </xsd:complexType>\n")
    s += klucze(w["rodzaj"], p, w["sekcje"], w["zwrot"])
    s += "        </xsd:element>\n"
    s += zamkniecie(*koniec, lib)
    s += "      </xsd:sequence>\n    </xsd:complexType>\n  </xsd:element>\n</xsd:schema>\n"
    return ("xsd/" + w["plik"]) if stary else ("xsd/crd.gov.pl/wzor/" + w["ns"] + "schemat.xsd"), s


# --- VAT-27 ----------------------------------------------------------------------------------

def grupa27(litera):
    return (f'  <xsd:complexType name="TGrupa_{litera}">\n    <xsd:sequence>\n'
            f'      <xsd:element name="P_{litera}1" type="e16:TWybor1" minOccurs="0"/>\n'
            f'      <xsd:element name="P_{litera}2" type="tns:TNazwaNabywcy"/>\n'
            f'      <xsd:element name="P_{litera}3" type="e16:TNrNIP"/>\n'
            f'      <xsd:element name="P_{litera}4" type="e16:TKwota2"/>\n'
            '    </xsd:sequence>\n    <xsd:attribute name="typ" type="xsd:string" use="required" fixed="G"/>\n'
            "  </xsd:complexType>\n")


def pozycje27(sumy):
    """The positions of one form version: supplies, their total, services, their total, telephone, date."""
    c, d, tel, data = sumy
    return ('<xsd:element name="Grupa_C" type="tns:TGrupa_C" minOccurs="0" maxOccurs="unbounded"/>'
            f'<xsd:element name="{c}" type="e16:TKwota2"/>'
            '<xsd:element name="Grupa_D" type="tns:TGrupa_D" minOccurs="0" maxOccurs="unbounded"/>'
            f'<xsd:element name="{d}" type="e16:TKwota2"/>'
            f'<xsd:element name="{tel}" type="tns:TTelefon" minOccurs="0"/><xsd:element name="{data}" type="e16:TData" minOccurs="0"/>')


SUMY27 = {1: ("P_11", "P_12", "P_15", "P_16"), 2: ("P_10", "P_11", "P_14", "P_15")}
POZ27 = {1: "P_8", 2: "P_7"}
KONIEC27 = {1: POUCZENIE, 2: "1"}
# The export refuses a year after 2030 for every VAT-27 version.
WERSJE_27 = [
    dict(ns="2015/09/04/2565/", kody=["VAT-27"], systemowe=["VAT-27 (1)"], ws=["1-1E"], formy=[1], od=2015,
         okresy=MIESIAC, uwaga=""),
    dict(ns="2015/09/04/2566/", kody=["VAT-27", "VAT-27K"], systemowe=["VAT27K (1)"], ws=["1-1E", "1-0E"],
         formy=[1, 2], od=2015, okresy=OBA,
         uwaga=("\n     The layout gives this namespace to every VAT-27 but the monthly one and to the separate\n"
                "     correction VAT-27K, in both form versions: the file of form version 1 (no prefix, purpose at\n"
                "     P_8, totals P_11 and P_12) and that of version 2 (the 2016/01/25 types with etd:, purpose at P_7,\n"
                "     totals P_10 and P_11) are both taken, told apart by their variant's elements.")),
    dict(ns="2017/01/11/3844/", kody=["VAT-27"], systemowe=["VAT-27 (2)"], ws=["1-0E"], formy=[2], od=2017,
         okresy=MIESIAC, uwaga=""),
]


def plik_27(w):
    tns = WZOR + w["ns"]
    formy = w["formy"]
    if formy == [1]:
        prefiksy = [("e16", L2016), ("us11", L2011)]
        imp = importuj(L2016, ELEM2016) + importuj(L2011, US2011) + f'  <xsd:include schemaLocation="{PROJEKT}PodmiotBezPrzedrostka.xsd"/>\n'
        kodus = "us11:TKodUS"
    elif formy == [2]:
        prefiksy = [("e16", L2016)]
        imp = importuj(L2016, STRU2016)
        kodus = "e16:TKodUS"
    else:
        prefiksy = [("e16", L2016), ("us11", L2011)]
        imp = (importuj(L2016, PROJEKT + "Podmioty_2016-01-25.xsd") + importuj(L2011, US2011) +
               f'  <xsd:include schemaLocation="{PROJEKT}PodmiotBezPrzedrostka.xsd"/>\n')
        kodus = "us11:TKodUS"
    s = glowa(tns, prefiksy, w["uwaga"]) + imp
    s += typy_wspolne("tns:", "e16", w["od"], 2030, w["kody"], None)
    s += ('  <!-- The buyer\'s name as the form shows it. -->\n  <xsd:simpleType name="TNazwaNabywcy">\n'
          '    <xsd:restriction base="xsd:token"><xsd:minLength value="1"/><xsd:maxLength value="240"/></xsd:restriction>\n'
          '  </xsd:simpleType>\n  <xsd:simpleType name="TTelefon">\n'
          '    <xsd:restriction base="xsd:token"><xsd:minLength value="1"/><xsd:maxLength value="20"/></xsd:restriction>\n'
          "  </xsd:simpleType>\n")
    s += grupa27("C") + grupa27("D")
    s += '  <xsd:element name="Deklaracja">\n    <xsd:complexType>\n      <xsd:sequence>\n'
    s += '        <xsd:element name="Naglowek">\n          <xsd:complexType>\n            <xsd:sequence>\n'
    s += kod_formularza("tns:", w["systemowe"], w["ws"],
                        '                  <xsd:attribute name="kodPodatku" type="xsd:string" use="required" fixed="VAT"/>\n'
                        '                  <xsd:attribute name="rodzajZobowiazania" type="xsd:string" use="required" fixed="Z"/>\n')
    warianty = [str(f) for f in formy]
    s += f'              <xsd:element name="WariantFormularza">{wariant(warianty)}</xsd:element>\n'
    poz = [POZ27[f] for f in formy]
    atr = (f'<xsd:attribute name="poz" type="xsd:string" use="required" fixed="{poz[0]}"/>' if len(poz) == 1
           else f'<xsd:attribute name="poz" use="required">{wyliczenie(poz)}</xsd:attribute>')
    s += ('              <xsd:element name="CelZlozenia">\n                <xsd:complexType>\n                  <xsd:simpleContent>\n'
          f'                    <xsd:extension base="e16:TCelZlozenia">{atr}</xsd:extension>\n'
          '                  </xsd:simpleContent>\n                </xsd:complexType>\n              </xsd:element>\n')
    s += '              <xsd:element name="Rok" type="tns:TRokFormularza"/>\n'
    s += f'              {okres("e16", w["okresy"])}\n'
    s += f'              <xsd:element name="KodUrzedu" type="{kodus}"/>\n'
    s += '            </xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n'
    if formy == [1]:
        s += podmiot("tns:TPodmiotDowolnyBezAdresu")
    elif formy == [2]:
        s += podmiot("e16:TPodmiotDowolnyBezAdresu")
    else:
        s += ('        <xsd:element name="Podmiot1">\n          <xsd:complexType>\n            <xsd:choice>\n'
              '              <xsd:element name="OsobaFizyczna" type="tns:TIdentyfikatorOsobyFizycznej"/>\n'
              '              <xsd:element name="OsobaNiefizyczna" type="tns:TIdentyfikatorOsobyNiefizycznej"/>\n'
              '              <xsd:element ref="e16:OsobaFizyczna"/>\n              <xsd:element ref="e16:OsobaNiefizyczna"/>\n'
              '            </xsd:choice>\n'
              '            <xsd:attribute name="rola" type="xsd:string" use="required" fixed="Podatnik"/>\n'
              '          </xsd:complexType>\n        </xsd:element>\n')
    tresc = [pozycje27(SUMY27[f]) for f in formy]
    pozycje = tresc[0] if len(tresc) == 1 else (
        '<xsd:element name="Grupa_C" type="tns:TGrupa_C" minOccurs="0" maxOccurs="unbounded"/><xsd:choice>' +
        "".join("<xsd:sequence>" + t.split("/>", 1)[1] + "</xsd:sequence>" for t in tresc) + "</xsd:choice>")
    s += ('        <xsd:element name="PozycjeSzczegolowe">\n          <xsd:complexType>\n            <xsd:sequence>' +
          pozycje + "</xsd:sequence>\n          </xsd:complexType>\n        </xsd:element>\n")
    teksty = [KONIEC27[f] for f in formy]
    if len(teksty) == 1:
        s += zamkniecie("Pouczenie", teksty[0], "e16")
    else:
        s += f'        <xsd:element name="Pouczenie">{wyliczenie([esc(t) for t in teksty])}</xsd:element>\n'
    s += "      </xsd:sequence>\n    </xsd:complexType>\n  </xsd:element>\n</xsd:schema>\n"
    return "xsd/crd.gov.pl/wzor/" + w["ns"] + "schemat.xsd", s


# --- the project's type files ----------------------------------------------------------------

def identyfikacja(e, q, nazwa_pelna):
    """The taxpayer's identification and address structures of the 2011/06/21 forms, typed by the
    2016/01/25 library (`e`: its prefix; `q`: the prefix of the file's own types)."""
    return (f'  <xsd:simpleType name="TNazwaPelna">\n    <xsd:restriction base="xsd:token"><xsd:minLength value="1"/><xsd:maxLength value="240"/></xsd:restriction>\n  </xsd:simpleType>\n'
            f'  <xsd:complexType name="TIdentyfikatorOsobyNiefizycznej">\n    <xsd:sequence>\n'
            f'      <xsd:element name="NIP" type="{e}:TNrNIP"/>\n      <xsd:element name="PelnaNazwa" type="{q}TNazwaPelna"/>\n'
            f'      <xsd:element name="REGON" type="{e}:TNrREGON" minOccurs="0"/>\n    </xsd:sequence>\n  </xsd:complexType>\n'
            f'  <xsd:complexType name="TIdentyfikatorOsobyFizycznej">\n    <xsd:sequence>\n'
            f'      <xsd:element name="NIP" type="{e}:TNrNIP"/>\n      <xsd:element name="ImiePierwsze" type="{e}:TImie"/>\n'
            f'      <xsd:element name="Nazwisko" type="{e}:TNazwisko"/>\n      <xsd:element name="DataUrodzenia" type="{e}:TData"/>\n'
            f'    </xsd:sequence>\n  </xsd:complexType>\n'
            f'  <xsd:complexType name="TAdresPolski">\n    <xsd:sequence>\n'
            f'      <xsd:element name="KodKraju" type="{e}:TKodKraju" fixed="PL"/>\n'
            f'      <xsd:element name="Wojewodztwo" type="{e}:TJednAdmin"/>\n      <xsd:element name="Powiat" type="{e}:TJednAdmin"/>\n'
            f'      <xsd:element name="Gmina" type="{e}:TJednAdmin"/>\n      <xsd:element name="Ulica" type="{e}:TUlica" minOccurs="0"/>\n'
            f'      <xsd:element name="NrDomu" type="{e}:TNrBudynku"/>\n      <xsd:element name="NrLokalu" type="{e}:TNrLokalu" minOccurs="0"/>\n'
            f'      <xsd:element name="Miejscowosc" type="{e}:TMiejscowosc"/>\n      <xsd:element name="KodPocztowy" type="{e}:TKodPocztowy"/>\n'
            f'      <xsd:element name="Poczta" type="{e}:TMiejscowosc"/>\n    </xsd:sequence>\n  </xsd:complexType>\n'
            f'  <xsd:complexType name="TAdresZagraniczny">\n    <xsd:sequence>\n      <xsd:element name="KodKraju">\n        <xsd:simpleType>\n'
            f'          <xsd:restriction base="{e}:TKodKraju"><xsd:pattern value="P[A-KM-Z]"/><xsd:pattern value="[A-OQ-Z][A-Z]"/></xsd:restriction>\n'
            f'        </xsd:simpleType>\n      </xsd:element>\n'
            f'      <xsd:element name="KodPocztowy" type="{e}:TKodPocztowy" minOccurs="0"/>\n      <xsd:element name="Miejscowosc" type="{e}:TMiejscowosc"/>\n'
            f'      <xsd:element name="Ulica" type="{e}:TUlica" minOccurs="0"/>\n      <xsd:element name="NrDomu" type="{e}:TNrBudynku" minOccurs="0"/>\n'
            f'      <xsd:element name="NrLokalu" type="{e}:TNrLokalu" minOccurs="0"/>\n    </xsd:sequence>\n  </xsd:complexType>\n'
            f'  <xsd:complexType name="TPodmiotDowolnyBezAdresu">\n    <xsd:choice>\n'
            f'      <xsd:element name="OsobaFizyczna" type="{q}TIdentyfikatorOsobyFizycznej"/>\n'
            f'      <xsd:element name="OsobaNiefizyczna" type="{q}TIdentyfikatorOsobyNiefizycznej"/>\n    </xsd:choice>\n  </xsd:complexType>\n'
            f'  <xsd:complexType name="TPodmiotDowolny">\n    <xsd:complexContent>\n      <xsd:extension base="{q}TPodmiotDowolnyBezAdresu">\n'
            f'        <xsd:sequence>\n          <xsd:element name="AdresZamieszkaniaSiedziby">\n            <xsd:complexType>\n'
            f'              <xsd:choice>\n                <xsd:element name="AdresPol" type="{q}TAdresPolski"/>\n'
            f'                <xsd:element name="AdresZagr" type="{q}TAdresZagraniczny"/>\n              </xsd:choice>\n'
            f'              <xsd:attribute name="rodzajAdresu" type="xsd:string" use="required" fixed="RAD"/>\n'
            f'            </xsd:complexType>\n          </xsd:element>\n        </xsd:sequence>\n      </xsd:extension>\n'
            f'    </xsd:complexContent>\n  </xsd:complexType>\n')


def pliki_typow():
    d = "xsd/crd.gov.pl/wzor/typy-projektu/"
    s1 = glowa(L2011, [("etd", L2011), ("e16", L2016)],
               "\n     This file gives the common structures of the 2011/06/21 types namespace (identification of an\n"
               "     organisation or a natural person, the address) that the forms of 2011 to 2016 name with etd:.\n"
               "     The project holds of that date only the office-code library, included below; the element types\n"
               "     of the structures come from the nearest library it holds, 2016/01/25.")
    s1 += importuj(L2016, ELEM2016) + f'  <xsd:include schemaLocation="{US2011}"/>\n'
    s1 += identyfikacja("e16", "etd:", True) + "</xsd:schema>\n"
    s2 = glowa(None, [("e16", L2016)],
               "\n     This file gives the taxpayer's identification and address as the oldest forms and VAT-27 (1)\n"
               "     write them, without a prefix: it has no namespace of its own and takes that of the form schema\n"
               "     that includes it; the element types come from the 2016/01/25 library.")
    s2 += importuj(L2016, ELEM2016) + identyfikacja("e16", "", True) + "</xsd:schema>\n"
    s3 = glowa(L2016, [("etd", L2016)],
               "\n     This file declares, in the 2016/01/25 types namespace, the identification elements OsobaFizyczna\n"
               "     and OsobaNiefizyczna of that library's own types, so that a form schema can offer them beside\n"
               "     other content; it includes the official library itself.")
    s3 += (f'  <xsd:include schemaLocation="{STRU2016}"/>\n'
           '  <xsd:element name="OsobaFizyczna" type="etd:TIdentyfikatorOsobyFizycznej"/>\n'
           '  <xsd:element name="OsobaNiefizyczna" type="etd:TIdentyfikatorOsobyNiefizycznej"/>\n</xsd:schema>\n')
    return [(d + "StrukturyDanych_2011-06-21.xsd", s1), (d + "PodmiotBezPrzedrostka.xsd", s2),
            (d + "Podmioty_2016-01-25.xsd", s3)]


def pliki():
    return [plik_ue(w) for w in WERSJE_UE] + [plik_27(w) for w in WERSJE_27] + pliki_typow()


def main(argv):
    sprawdz = "--sprawdz" in argv
    reszta = [a for a in argv if a != "--sprawdz"]
    korzen = reszta[0] if reszta else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    rozne = []
    for sciezka, tekst in pliki():
        pelna = os.path.join(korzen, sciezka)
        if sprawdz:
            try:
                with open(pelna, encoding="utf-8") as f:
                    if f.read() != tekst:
                        rozne.append(sciezka)
            except OSError:
                rozne.append(sciezka)
        else:
            os.makedirs(os.path.dirname(pelna), exist_ok=True)
            with open(pelna, "w", encoding="utf-8") as f:
                f.write(tekst)
    for r in rozne:
        print(f"{r}: not the output of tools/schematy_zestawien.py (run it and commit the files)")
    return 1 if rozne else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
