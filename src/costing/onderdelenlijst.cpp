/*
 * Builds a cabinet's parts list from its element table and turns it into text.
 * BepaalOnderdelenlijst walks the table's slots, skips free ones and those KrijgtOnderdeelrij
 * rejects, and makes each remaining element a row through RijVan; Gesorteerd then orders a copy of
 * the rows by number. Beslagnaam, Maat1, Maat2 and CsvVeld turn row values into printed or CSV
 * text, and OnderdelenCsv joins the rows into one UTF-8 file. An Onderdelenlijst keeps no state
 * beyond the rows added to it.
 */
#include "costing/onderdelenlijst.h"
#include "model/element_table.h"
#include "model/kind_names.h"
#include "sheet/bladregels.h"
#include <QLocale>
#include <algorithm>

// Fields without ';', a quote or a newline pass unchanged; others are wrapped in quotes with inner
// quotes doubled, so a"b;c becomes "a""b;c".
QString CsvVeld(const QString &veld)
{
    if (!veld.contains(QLatin1Char(';')) && !veld.contains(QLatin1Char('"')) &&
        !veld.contains(QLatin1Char('\n')))
        return veld;
    QString q = veld;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

void Onderdelenlijst::VoegOnderdeelToe(qint16 nummer, double hoogte, double breedte, double diepte,
                                       const QString &naam, qint16 beslag)
{
    // The struct keeps Naam second, so the arguments are placed in its field order rather than in
    // the order they are passed.
    m_rijen.append(Onderdeelrij{nummer, naam, hoogte, breedte, diepte, beslag});
}

QList<Onderdeelrij> Onderdelenlijst::Gesorteerd() const
{
    // A copy is sorted and m_rijen keeps its insertion order; stable_sort is what keeps rows with
    // equal numbers in the order they were added.
    QList<Onderdeelrij> rijen = m_rijen;
    std::stable_sort(rijen.begin(), rijen.end(),
                     [](const Onderdeelrij &a, const Onderdeelrij &b) { return a.Nummer < b.Nummer; });
    return rijen;
}

Onderdelenlijst BepaalOnderdelenlijst(const ElementTable &tabel, int schaal)
{
    Onderdelenlijst lijst;
    // Free slots are skipped before the name test, so only occupied records are read.
    for (const Element &e : tabel.Slots()) {
        if (e.isFree() || !KrijgtOnderdeelrij(e)) continue;
        const Onderdeelrij r = RijVan(e, schaal);
        lijst.VoegOnderdeelToe(r.Nummer, r.Hoogte, r.Breedte, r.Diepte, r.Naam, r.Beslag);
    }
    return lijst;
}

bool KrijgtOnderdeelrij(const Element &e)
{
    const QString &n = e.Naam;
    const auto begint = [&n](const char *voorvoegsel) { return n.startsWith(QLatin1String(voorvoegsel)); };
    const auto is = [&n](const char *naam) { return n == QLatin1String(naam); };
    // Any name starting with deur counts except those starting with deur6, so deur1 gets a row and
    // deur61 does not.
    if (begint("deur")) return !begint("deur6");
    // Inner drawers are drawn, and so listed, only where they stand inside their host.
    if (begint("interieurlade")) return e.Top >= 0;
    // The prefix tests admit numbered variants such as openvak2 or klep35, while klep1, klep2 and
    // the rest must match exactly, so klep12 gets no row.
    return begint("openvak") || begint("klep3") || begint("klep4") || is("klep1") || is("klep2") ||
           is("lade1") || is("ladedossier") || is("rolluikhor") || is("rolluikver") || is("werkblad1") ||
           is("werkblad2");
}

Onderdeelrij RijVan(const Element &e, int schaal)
{
    // A schaal of zero or below falls back to 30 instead of dividing by zero; a height of 1800
    // twips at 30 with a correction of 1.5 gives 60 - 1.5 = 58.5 cm.
    const double s = schaal > 0 ? schaal : 30;
    return Onderdeelrij{e.Nummer,
                        e.Naam,
                        e.Hoogte / s - e.HoogteCorrectie,
                        e.Breedte / s - e.BreedteCorrectie,
                        e.Diepte / s - e.DiepteCorrectie,
                        e.Beslag};
}

QString Beslagnaam(int code)
{
    // Several codes share a name, such as 6 and 16; any code without a case, 0 included, gives an
    // empty string, which the price lines read as no hardware.
    switch (code) {
    case 5:
        return QStringLiteral("komgreep");
    case 6:
    case 16:
        return QStringLiteral("houten knop");
    case 7:
    case 17:
        return QStringLiteral("ringtrekker");
    case 8:
        return QStringLiteral("etiketgreep");
    case 9:
    case 19:
        return QStringLiteral("bronzen knop");
    case 10:
    case 20:
        return QStringLiteral("moderne greep");
    case 11:
    case 21:
        return QStringLiteral("rechte greep");
    case 12:
    case 22:
        return QStringLiteral("moderne knop");
    default:
        return QString();
    }
}

QString Maat1(double cm)
{
    // Formatted by the locale from Nederlands(), so 1234.56 becomes 1.234,6 here and 1.234,56 in
    // Maat2.
    return Nederlands().toString(cm, 'f', 1);
}

QString Maat2(double cm)
{
    return Nederlands().toString(cm, 'f', 2);
}

QByteArray OnderdelenCsv(const QList<Onderdeelrij> &rijen)
{
    // The header row is always written, so an empty list still gives a one-line file.
    QString tekst = QStringLiteral("Nummer;Onderdeel;Hoogte;Breedte;Diepte;Beslag\n");
    // Spreadsheets read the sizes as numbers only without the thousands separator.
    QLocale zonderScheiding = Nederlands();
    zonderScheiding.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const Onderdeelrij &r : rijen) {
        // The name goes through Getomschrijving and both text fields through CsvVeld; numbers hold
        // only digits, a sign and a comma, so they need no quoting.
        const QStringList velden{QString::number(r.Nummer),
                                 CsvVeld(Getomschrijving(r.Naam)),
                                 zonderScheiding.toString(r.Hoogte, 'f', 2),
                                 zonderScheiding.toString(r.Breedte, 'f', 2),
                                 zonderScheiding.toString(r.Diepte, 'f', 2),
                                 CsvVeld(Beslagnaam(r.Beslag))};
        tekst += velden.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return tekst.toUtf8();
}
