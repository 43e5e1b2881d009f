/*
 * Reads element names to find which kinds of shelf and which pull-out worktops stand behind which
 * kind of front, and turns those findings into remark lines. BepaalOpmerkingen matches name
 * prefixes and sets flags, and it also works out a working height for pull-out worktops.
 * Opmerkingsregels reads only those flags and the height. Both rely on one flag order: shelf kind
 * × 5 + front kind, then 15 + worktop front. That order also fixes the order of the lines.
 */
#include "print/opmerkingen.h"
#include "costing/onderdelenlijst.h"
#include "model/element_table.h"

namespace
{
// The five fronts a shelf can stand behind, each with the host name beginnings that count for it.
struct Hostsoort {
    // A host belongs to this kind when its name starts with any of these beginnings.
    std::initializer_list<const char *> begin;
    const char *achter;
};
const Hostsoort kHosts[5] = {{{"deur1", "deur2"}, "Achter de deur"},
                             {{"deur3"}, "Achter de deuren"},
                             {{"deur4"}, "Achter de inschuifdeuren"},
                             {{"deur5", "deur6"}, "Achter de schuifdeuren"},
                             {{"rolluik"}, "Achter het rolluik"}};
// Pull-out worktops count behind double doors, doors that slide in and a roller shutter.
constexpr int kWerkbladHosts[3] = {1, 2, 4};

int hostsoort(const QString &host)
{
    // The first matching kind wins; -1 means no kind matched, and then no shelf flag is set.
    for (int i = 0; i < 5; ++i)
        for (const char *b : kHosts[i].begin)
            if (host.startsWith(QLatin1String(b))) return i;
    return -1;
}

// "legplank_deur3_0" stands in "deur3": the part after the prefix and its "_", up to the last "_".
QString hostVanFitting(const QString &naam, const QString &voorvoegsel)
{
    // Example: "legplank_deur3_0" with prefix "legplank" (8 characters) leaves "deur3_0"; the last
    // "_" is at 5, which gives "deur3". A rest without "_" is returned whole.
    const QString rest = naam.mid(voorvoegsel.size() + 1);
    const qsizetype laatste = rest.lastIndexOf(QLatin1Char('_'));
    return laatste < 0 ? rest : rest.left(laatste);
}
} // namespace

Opmerkingsvlaggen BepaalOpmerkingen(const ElementTable &tabel, int schaal)
{
    Opmerkingsvlaggen v;
    // A scale of 0 or less is replaced by 30, so the height division below always has a positive
    // divisor.
    const double s = schaal > 0 ? schaal : 30;
    const char *const planken[3] = {"legplank", "glasplank", "schuifplank"};
    for (const Element &e : tabel.Slots()) {
        if (e.isFree()) continue;
        for (int soort = 0; soort < 3; ++soort) {
            const QString voorvoegsel = QLatin1String(planken[soort]);
            if (!e.Naam.startsWith(voorvoegsel)) continue;
            const int h = hostsoort(hostVanFitting(e.Naam, voorvoegsel));
            // For example, a glass shelf (kind 1) behind "deur5" (front 3) sets flag 8.
            if (h >= 0) v.vlag[soort * 5 + h] = true;
        }
        const QString uittrekla = QStringLiteral("uittrekla");
        if (!e.Naam.startsWith(uittrekla)) continue;
        // "uittrekla_deur3_1": the host's name up to the first "_", its control index after it.
        const QString rest = e.Naam.mid(uittrekla.size() + 1);
        const qsizetype streep = rest.indexOf(QLatin1Char('_'));
        const QString host = streep < 0 ? rest : rest.left(streep);
        const int hostIndex = streep < 0 ? 0 : rest.mid(streep + 1).toInt();
        const int h = hostsoort(host);
        for (int w = 0; w < 3; ++w)
            if (h == kWerkbladHosts[w]) v.vlag[15 + w] = true;
        const int onderkant = tabel.ExtentElements(ElementTable::Omvang::MaxY, e.Groep, false, false, false);
        const int slot = tabel.FindSlot(host, hostIndex, false);
        const int hostTop = slot < 0 ? 0 : tabel.Slots()[slot].Top;
        // The height is the group's lowest extent minus the worktop's top, taken from its host's
        // top, divided by s and less 7.8. Each worktop overwrites the value, so the last one in
        // slot order counts. If the host is not found, hostTop is 0.
        v.werkhoogte = (onderkant - (hostTop + e.Top)) / s - 7.8;
    }
    return v;
}

QStringList Opmerkingsregels(const Opmerkingsvlaggen &v)
{
    QStringList regels;
    const char *const wat[3] = {" een of meer *verstelbare* legplanken",
                                " een of meer *verstelbare* glasplanken", " een of meer uitschuifplanken"};
    for (int soort = 0; soort < 3; ++soort)
        for (int h = 0; h < 5; ++h)
            if (v.vlag[soort * 5 + h]) regels << QLatin1String(kHosts[h].achter) + QLatin1String(wat[soort]);
    for (int w = 0; w < 3; ++w) {
        if (!v.vlag[15 + w]) continue;
        regels << QLatin1String(kHosts[kWerkbladHosts[w]].achter) +
                      QStringLiteral(" een uitschuifbaar werkblad");
        // Each flagged worktop line is followed by the one shared working height, so several
        // worktops repeat the same value.
        regels << QStringLiteral("Werkhoogte werkblad: ") + Maat1(v.werkhoogte.value_or(0)) +
                      QStringLiteral(" cm");
    }
    return regels;
}
