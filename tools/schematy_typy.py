"""Addresses of the office's type libraries that the schema generators of this folder import."""
MF = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf"
L2011 = MF + "/2011/06/21/eD/DefinicjeTypy/"
L2016 = MF + "/2016/01/25/eD/DefinicjeTypy/"
ELEM2016 = L2016 + "ElementarneTypyDanych_v4-0E.xsd"
STRU2016 = L2016 + "StrukturyDanych_v4-0E.xsd"
US2011 = L2011 + "KodyUrzedowSkarbowych_v3-0E.xsd"

# The address of residence or seat (RAD) of the forms' subjects: a Polish address with its administrative
# units, or a foreign one with its country and town.
ADRES_RAD = '''  <xsd:complexType name="TAdresRAD">
    <xsd:choice>
      <xsd:element name="AdresPol">
        <xsd:complexType>
          <xsd:sequence>
            <xsd:element name="KodKraju" type="t:TKodKraju" fixed="PL"/>
            <xsd:element name="Wojewodztwo" type="t:TJednAdmin"/>
            <xsd:element name="Powiat" type="t:TJednAdmin"/>
            <xsd:element name="Gmina" type="t:TJednAdmin"/>
            <xsd:element name="Ulica" type="t:TUlica" minOccurs="0"/>
            <xsd:element name="NrDomu" type="t:TNrBudynku"/>
            <xsd:element name="NrLokalu" type="t:TNrLokalu" minOccurs="0"/>
            <xsd:element name="Miejscowosc" type="t:TMiejscowosc"/>
            <xsd:element name="KodPocztowy" type="t:TKodPocztowy"/>
            <xsd:element name="Poczta" type="t:TMiejscowosc"/>
          </xsd:sequence>
        </xsd:complexType>
      </xsd:element>
      <xsd:element name="AdresZagr">
        <xsd:complexType>
          <xsd:sequence>
            <xsd:element name="KodKraju" type="t:TKodKraju"/>
            <xsd:element name="KodPocztowy" type="t:TKodPocztowy" minOccurs="0"/>
            <xsd:element name="Miejscowosc" type="t:TMiejscowosc"/>
            <xsd:element name="Ulica" type="t:TUlica" minOccurs="0"/>
            <xsd:element name="NrDomu" type="t:TNrBudynku" minOccurs="0"/>
            <xsd:element name="NrLokalu" type="t:TNrLokalu" minOccurs="0"/>
          </xsd:sequence>
        </xsd:complexType>
      </xsd:element>
    </xsd:choice>
    <xsd:attribute name="rodzajAdresu" type="xsd:string" use="required" fixed="RAD"/>
  </xsd:complexType>
'''


def glowa_schematu(tns, prefiksy, komentarz, odstep=" ", koniec=" -->"):
    """A schema file's opening: the comment, the schema element with its prefixes (each after
    `odstep`) and, where given, its target namespace."""
    ns = "".join(f'{odstep}xmlns:{p}="{u}"' for p, u in prefiksy)
    tgt = f'\n            xmlns:tns="{tns}" targetNamespace="{tns}"' if tns else ""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {komentarz}{koniec}\n'
            f'<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema"{ns}{tgt}\n'
            f'            elementFormDefault="qualified" attributeFormDefault="unqualified">\n')


def potwierdzenie(nazwa, typy, wciecie="        "):
    """The instructions or statement accepted: the value 1 as a number (a decimal of the types library
    `typy` above 0 and below 2 without a fraction), as the office's forms type it, so that "1.0" and
    " 1 " pass as the office's form takes them."""
    return (f'{wciecie}<xsd:element name="{nazwa}">\n{wciecie}  <xsd:simpleType>\n'
            f'{wciecie}    <xsd:restriction base="{typy}:TKwota2Nieujemna"><xsd:minExclusive value="0"/>'
            '<xsd:maxExclusive value="2"/><xsd:fractionDigits value="0"/></xsd:restriction>\n'
            f'{wciecie}  </xsd:simpleType>\n{wciecie}</xsd:element>\n')
