#!/usr/bin/env python3
"""Writes the schemas of the annual payer's declarations PIT-4R (3) and PIT-8AR (1) under xsd/, and the table
of their rules the forms and the acceptance read (engine/vatxml/wersje/RegulyPIT.h).

The files are kept in the tree as data; the test "schematy_pit_aktualne" runs this script with --sprawdz and
fails when a kept file is not its output. Each form's layout below is transcribed from its published XML
layout (element order, which elements are always there); the element types come from the official type
libraries the files import. Run from the source tree: python3 tools/schematy_pit.py [--sprawdz]
"""
import filecmp
import os
import sys
import tempfile

from schematy_typy import ADRES_RAD, ELEM2016, L2011, L2016, US2011, glowa_schematu

KOMENTARZ = ("Written by this project from the form's published XML layout, in place of the official schema the "
             "project does not hold; element types come from the official type libraries imported below.\n"
             "     The project holds of the 2011/06/21 library only its office codes: the other types come from "
             "the nearest library it holds, 2016/01/25.")
FOLDER = "xsd/e-deklaracje.mf.gov.pl/Repozytorium/Deklaracje/PIT/"
TABELA = "engine/vatxml/wersje/RegulyPIT.h"

POUCZENIE = ("W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od 167 do 178 lub wpłacenia ich w niepełnej "
             "wysokości, niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami "
             "ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, "
             "poz.1954, z późn. zm.).")
OSWIADCZENIE = ("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie "
                "obowiązkom płatnika.")

# The first year both forms' files are taken for (the export refuses an earlier one).
PIERWSZY_ROK = 2008
# The boxes of part C, the monthly amounts of tax the payer collected and pays: whole złoty, never negative
# (the layout types each t:TKwotaCNieujemna).
KWOTY = (19, 178)


def kolejnosc_pit4r():
    """PIT-4R (3) writes every box, the two half-years of one row side by side: 19, 25, 20, 26 ... 24, 30, then
    31, 37 ... 36, 42, then 43 to 178."""
    n = []
    for od in (19, 31):
        for p in range(od, od + 6):
            n += [p, p + 6]
    return n + list(range(43, KWOTY[1] + 1))


FORMULARZE = [
    # symbol, variant, the boxes in their order, every box always there, text box 179
    {"kod": "PIT-4R", "wariant": 3, "pola": kolejnosc_pit4r(), "zawsze": True, "p179": True},
    {"kod": "PIT-8AR", "wariant": 1, "pola": list(range(KWOTY[0], KWOTY[1] + 1)), "zawsze": False, "p179": False},
]

# The payer's elements each branch of the file requires, as the layout gives them (Ulica and NrLokalu of a
# Polish address, and all but the town of a foreign one, may be left out).
WYMAGANE = {
    "OsobaNiefizyczna": ["NIP", "PelnaNazwa", "REGON"],
    "OsobaFizyczna": ["NIP", "ImiePierwsze", "Nazwisko", "DataUrodzenia"],
    "AdresPol": ["KodKraju", "Wojewodztwo", "Powiat", "Gmina", "NrDomu", "Miejscowosc", "KodPocztowy", "Poczta"],
    "AdresZagr": ["KodKraju", "Miejscowosc"],
}


def wyliczenie(baza, wartosci, ind):
    return (f'{ind}<xsd:simpleType>\n{ind}  <xsd:restriction base="{baza}">' +
            "".join(f'<xsd:enumeration value="{v}"/>' for v in wartosci) + f"</xsd:restriction>\n{ind}</xsd:simpleType>\n")


def kod_formularza(kod, atrybuty, ind):
    s = (f'{ind}<xsd:element name="KodFormularza">\n{ind}  <xsd:complexType>\n{ind}    <xsd:simpleContent>\n'
         f'{ind}      <xsd:extension base="TKod{kod.replace("-", "")}">\n')
    s += "".join(f'{ind}        <xsd:attribute name="{a}" type="xsd:string" use="required" fixed="{v}"/>\n'
                 for a, v in atrybuty)
    return s + f'{ind}      </xsd:extension>\n{ind}    </xsd:simpleContent>\n{ind}  </xsd:complexType>\n{ind}</xsd:element>\n'


def typ_kodu(kod):
    return (f'  <xsd:simpleType name="TKod{kod.replace("-", "")}">\n    <xsd:restriction base="xsd:string">'
            f'<xsd:enumeration value="{kod}"/></xsd:restriction>\n  </xsd:simpleType>\n')


def podmiot():
    """The payer: an organisation with its REGON or a natural person with the birth date, and the address."""
    return ('''  <xsd:complexType name="TPodmiotPIT">
    <xsd:sequence>
      <xsd:choice>
        <xsd:element name="OsobaNiefizyczna">
          <xsd:complexType>
            <xsd:sequence>
              <xsd:element name="NIP" type="t:TNrNIP"/>
              <xsd:element name="PelnaNazwa">
                <xsd:simpleType>
                  <xsd:restriction base="xsd:token"><xsd:minLength value="1"/><xsd:maxLength value="240"/></xsd:restriction>
                </xsd:simpleType>
              </xsd:element>
              <xsd:element name="REGON" type="t:TNrREGON"/>
            </xsd:sequence>
          </xsd:complexType>
        </xsd:element>
        <xsd:element name="OsobaFizyczna">
          <xsd:complexType>
            <xsd:sequence>
              <xsd:element name="NIP" type="t:TNrNIP"/>
              <xsd:element name="ImiePierwsze" type="t:TImie"/>
              <xsd:element name="Nazwisko" type="t:TNazwisko"/>
              <xsd:element name="DataUrodzenia" type="t:TData"/>
            </xsd:sequence>
          </xsd:complexType>
        </xsd:element>
      </xsd:choice>
      <xsd:element name="AdresZamieszkaniaSiedziby" type="TAdresRAD"/>
    </xsd:sequence>
  </xsd:complexType>
''' + ADRES_RAD)


def tekst_staly(nazwa, tekst, ind):
    return f'{ind}<xsd:element name="{nazwa}">\n' + wyliczenie("xsd:string", [tekst], ind + "  ") + f"{ind}</xsd:element>\n"


def schemat(f):
    kod, wariant = f["kod"], f["wariant"]
    i = "        "
    s = glowa_schematu(None, [("t", L2016), ("us", L2011)], KOMENTARZ + f"\n     Layout of {kod} ({wariant})." +
                       "\n     Rules the layout does not state: Rok from " + str(PIERWSZY_ROK) +
                       ", the first year the export takes.", odstep="\n            ")
    s += f'  <xsd:import namespace="{L2016}" schemaLocation="{ELEM2016}"/>\n'
    s += f'  <xsd:import namespace="{L2011}" schemaLocation="{US2011}"/>\n'
    s += typ_kodu(kod) + typ_kodu("ORD-ZU") + podmiot()
    s += '  <xsd:element name="Deklaracja">\n    <xsd:complexType>\n      <xsd:sequence>\n'
    s += f'{i}<xsd:element name="Naglowek">\n{i}  <xsd:complexType>\n{i}    <xsd:sequence>\n'
    j = i + "      "
    s += kod_formularza(kod, [("kodSystemowy", f"{kod} ({wariant})"), ("kodPodatku", "PIT"), ("rodzajZobowiazania", "P")], j)
    s += f'{j}<xsd:element name="WariantFormularza">\n' + wyliczenie("xsd:byte", [wariant], j + "  ") + f"{j}</xsd:element>\n"
    # The purpose of filing: 1 a first filing, 2 a correction (the library's type).
    s += (f'{j}<xsd:element name="CelZlozenia">\n{j}  <xsd:complexType>\n{j}    <xsd:simpleContent>\n'
          f'{j}      <xsd:extension base="t:TCelZlozenia">\n'
          f'{j}        <xsd:attribute name="poz" type="xsd:string" use="required" fixed="P_6"/>\n'
          f'{j}      </xsd:extension>\n{j}    </xsd:simpleContent>\n{j}  </xsd:complexType>\n{j}</xsd:element>\n')
    s += (f'{j}<xsd:element name="Rok">\n{j}  <xsd:simpleType>\n'
          f'{j}    <xsd:restriction base="t:TRok"><xsd:minInclusive value="{PIERWSZY_ROK}"/></xsd:restriction>\n'
          f'{j}  </xsd:simpleType>\n{j}</xsd:element>\n')
    s += f'{j}<xsd:element name="KodUrzedu" type="us:TKodUS"/>\n'
    s += f"{i}    </xsd:sequence>\n{i}  </xsd:complexType>\n{i}</xsd:element>\n"
    s += (f'{i}<xsd:element name="Podmiot1">\n{i}  <xsd:complexType>\n{i}    <xsd:complexContent>\n'
          f'{i}      <xsd:extension base="TPodmiotPIT">\n'
          f'{i}        <xsd:attribute name="rola" type="xsd:string" use="required" fixed="Płatnik"/>\n'
          f'{i}      </xsd:extension>\n{i}    </xsd:complexContent>\n{i}  </xsd:complexType>\n{i}</xsd:element>\n')
    s += f'{i}<xsd:element name="PozycjeSzczegolowe">\n{i}  <xsd:complexType>\n{i}    <xsd:sequence>\n'
    mo = "" if f["zawsze"] else ' minOccurs="0"'
    for n in f["pola"]:
        s += f'{j}<xsd:element name="P_{n}" type="t:TKwotaCNieujemna"{mo}/>\n'
    if f["p179"]:
        s += f'{j}<xsd:element name="P_179" type="t:TZnakowy" minOccurs="0"/>\n'
    s += f"{i}    </xsd:sequence>\n{i}  </xsd:complexType>\n{i}</xsd:element>\n"
    s += tekst_staly("Pouczenie", POUCZENIE, i) + tekst_staly("Oswiadczenie", OSWIADCZENIE, i)
    # The attachments: the justification of a correction, ORD-ZU (2).
    s += f'{i}<xsd:element name="Zalaczniki">\n{i}  <xsd:complexType>\n{i}    <xsd:sequence>\n'
    k = j + "  "
    s += f'{j}<xsd:element name="Zalacznik_ORD-ZU" minOccurs="0">\n{j}  <xsd:complexType>\n{j}    <xsd:sequence>\n'
    s += f'{k}    <xsd:element name="Naglowek">\n{k}      <xsd:complexType>\n{k}        <xsd:sequence>\n'
    s += kod_formularza("ORD-ZU", [("kodSystemowy", "ORD-ZU (2)")], k + "          ")
    s += (f'{k}          <xsd:element name="WariantFormularza">\n' + wyliczenie("xsd:byte", [2], k + "            ") +
          f"{k}          </xsd:element>\n")
    s += f"{k}        </xsd:sequence>\n{k}      </xsd:complexType>\n{k}    </xsd:element>\n"
    s += (f'{k}    <xsd:element name="PozycjeSzczegolowe">\n{k}      <xsd:complexType>\n{k}        <xsd:sequence>\n'
          f'{k}          <xsd:element name="P_13" type="t:TTekstowy"/>\n'
          f"{k}        </xsd:sequence>\n{k}      </xsd:complexType>\n{k}    </xsd:element>\n")
    s += f"{j}    </xsd:sequence>\n{j}  </xsd:complexType>\n{j}</xsd:element>\n"
    s += f"{i}    </xsd:sequence>\n{i}  </xsd:complexType>\n{i}</xsd:element>\n"
    s += "      </xsd:sequence>\n    </xsd:complexType>\n  </xsd:element>\n</xsd:schema>\n"
    return s


def tabela():
    t = ("#pragma once\n// Written by tools/schematy_pit.py from the layouts it writes the PIT-4R (3) and PIT-8AR (1) schemas\n"
         "// of; the test schematy_pit_aktualne fails when this file is not its output. What the form and the\n"
         "// acceptance check before the file is made: the amount boxes (whole złoty, never negative), the\n"
         "// purposes of filing, the first year, and the payer's elements each branch of the file requires.\n"
         '#include "host/rt/types.h"\n\nnamespace vatxml::wersje {\n\n'
         "struct FormularzPIT {\n    const char* kodSystemowy;\n    Short pierwszaKwota, ostatniaKwota;\n};\n"
         "inline constexpr FormularzPIT FormularzePIT[] = {\n")
    for f in FORMULARZE:
        t += f'    {{"{f["kod"]} ({f["wariant"]})", {KWOTY[0]}, {KWOTY[1]}}},\n'
    t += "};\n"
    t += f"inline constexpr Short PierwszyRokPIT = {PIERWSZY_ROK};\ninline constexpr Byte CeleZlozeniaPIT[] = {{1, 2}};\n\n"
    t += "struct WymaganePIT {\n    const char* galaz;\n    const char* elementy[8];\n};\ninline constexpr WymaganePIT WymaganePodmiotuPIT[] = {\n"
    for g, el in WYMAGANE.items():
        t += f'    {{"{g}", {{{", ".join(chr(34) + e + chr(34) for e in el)}}}}},\n'
    return t + "};\n\n}  // namespace vatxml::wersje\n"


NAPISANE = {}


def main(argv):
    korzen = "."
    sprawdz = "--sprawdz" in argv
    tmp = tempfile.TemporaryDirectory() if sprawdz else None
    if tmp:
        korzen = tmp.name
    pliki = {FOLDER + f'{f["kod"]}({f["wariant"]})_v1-0.xsd': schemat(f) for f in FORMULARZE}
    pliki[TABELA] = tabela()
    for p, tekst in pliki.items():
        pelna = os.path.join(korzen, p)
        os.makedirs(os.path.dirname(pelna), exist_ok=True)
        with open(pelna, "w", encoding="utf-8") as plik:
            plik.write(tekst)
    if not sprawdz:
        return 0
    rozne = [p for p in sorted(pliki) if not os.path.exists(p) or
             not filecmp.cmp(p, os.path.join(korzen, p), shallow=False)]
    for p in rozne:
        print(f"differs from the generator's output: {p}")
    return 1 if rozne else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
