#pragma once
// The style vocabulary: woods, finishes, door profiles, tops, bases, hardware and hinges with their
// captions, codes, list positions and preview names, and the small lookups between them.
#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// Wood type; its list position is the index in Houtsoorten().
struct Houtsoortkeuze {
    QString Caption;
    QString Code;
};

// One finish of one wood; Index is Kleurindex.
struct Afwerkingkeuze {
    QString Houtsoort;
    qint16 Index = 0;
    QString Caption;
    QString Code;
};

// A finish code that old design files and menus may still carry.
struct OudeAfwerking {
    QString Code;
    qint16 Index = 0;
    QString Caption;         // "" leaves the caption as it was
    QString AlleenHoutsoort; // when not "", the caption applies only to this wood
};

// Door profile; list position = profile block in the Soort numbers of doors and block flaps.
struct Deurprofielkeuze {
    QString Caption;
    QString Code;
    QString Preview;
};

// Top. A fixed thickness has DikteMin == DikteMax == DikteStandaard.
struct Bladkeuze {
    QString Caption;
    QString Code;
    QString Preview;             // "" when the preview is a plain colour
    std::optional<QColor> Kleur; // glass tops show their colour instead of a picture
    double DikteMin = 0;         // cm
    double DikteMax = 0;         // cm
    double DikteStandaard = 0;   // cm: the fixed value, or what an out-of-range entry is reset to
    bool DikteVast() const { return DikteMin == DikteMax; }
};

// A top caption of the top's context menu and the code it stands for.
struct Bladmenukeuze {
    QString Caption;
    QString Code;
};

// How applying a base treats the foot and plinth sizes of the group.
enum class Voetmaat {
    Ongewijzigd,      // sizes untouched
    Vast,             // fixed foot sizes (and plinth height when Hoogteplint > 0)
    Getypt,           // foot height and width as typed
    PlinthoogteGetypt // plinth height as typed
};

// Base; list position = index in Onderstellen().
struct Onderstelkeuze {
    QString Caption;
    QString Code;
    QString Preview;
    Voetmaat Maat = Voetmaat::Ongewijzigd;
    double Hoogtepoten = 0;  // cm, for Voetmaat::Vast
    double Breedtepoten = 0; // cm, for Voetmaat::Vast
    double Hoogteplint = 0;  // cm, for Voetmaat::Vast; 0 leaves the plinth height
};

// Hardware; the two codes it writes, std::nullopt where the element keeps its own hardware.
struct Beslagkeuze {
    QString Caption;
    QString Preview;
    std::optional<qint16> LadesKleppen; // drawers, flaps, worktops, vertical shutters
    std::optional<qint16> Deuren;       // doors, horizontal shutters
};

// Hinges; list position = index in Scharnieren().
struct Scharnierkeuze {
    QString Caption;
    QString Preview;
    qint16 Waarde = 0;
};

// Name of the finish picture that previews a wood type.
inline const QString kHoutsoortPreview = QStringLiteral("houtsoort");

const QList<Houtsoortkeuze> &Houtsoorten();
const QList<Afwerkingkeuze> &AlleAfwerkingen();
QList<Afwerkingkeuze> Afwerkingen(const QString &houtsoort); // in list order; empty for another wood
const QList<OudeAfwerking> &OudeAfwerkingen();
const QList<Deurprofielkeuze> &Deurprofielen();
const QList<Bladkeuze> &Bladen();
QList<QString> Bladdialoogvolgorde(); // the seven captions of the style dialog, in order
const QList<Bladmenukeuze> &Bladmenu();
const QList<Onderstelkeuze> &Onderstellen();
const QList<Beslagkeuze> &Beslagen();
const QList<Scharnierkeuze> &Scharnieren();

// Wood caption and code differ only in the case of the first letter.
QString HoutsoortCaption(const QString &code);
QString HoutsoortCode(const QString &caption);
int HoutsoortPositie(const QString &code); // -1 when unknown

// Finish of (wood, index), or nullptr.
const Afwerkingkeuze *ZoekAfwerking(const QString &houtsoort, int index);

// Lookups by code or caption; nullptr, "" or -1 when unknown.
const Deurprofielkeuze *ZoekDeurprofiel(const QString &code);
QString DeurprofielCode(const QString &caption);
QString DeurprofielCaption(const QString &code);
int DeurprofielPositie(const QString &code);

const Bladkeuze *ZoekBlad(const QString &code);
const Bladkeuze *ZoekBladCaption(const QString &caption);
QString BladCode(const QString &caption); // also knows the context-menu captions
QString BladCaption(const QString &code);

const Onderstelkeuze *ZoekOnderstel(const QString &code);
QString OnderstelCode(const QString &caption);
QString OnderstelCaption(const QString &code);
int OnderstelPositie(const QString &code);

int BeslagPositie(const QString &caption);
int ScharnierPositie(const QString &caption);

// Thickness in cm that the style dialog keeps for a top: fixed tops give their value, others the typed
// value when it lies in range and the reset value otherwise. Unknown codes keep the typed value.
double Bladdikte(const QString &code, double getyptCm);

bool IsGlasbladCaption(const QString &caption); // caption ends in "Glas"
bool IsGlasbladCode(const QString &code);       // code ends in "glas"
bool IsPlintOnderstel(const QString &code);     // "hogeplint", "invallendeplint"
bool IsPootOnderstel(const QString &code);      // the seven foot bases
