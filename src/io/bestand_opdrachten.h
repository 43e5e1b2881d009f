#pragma once
// The file commands of the main window (open, import, save, save as), their dialogs and the list of
// recently used designs. The windows supply the dialogs, the save-first prompt and the screen updates.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

class Instellingen;
class Ontwerpblad;
class Programma;

// "Meubel1" .. "Meubel4": full paths, newest first.
using RecenteOntwerpen = std::array<QString, 4>;

// The list after using p: p first, then the older entries in their order without p, four in all.
RecenteOntwerpen NieuweRecenteLijst(const RecenteOntwerpen &oud, const QString &p);
RecenteOntwerpen LeesRecenteLijst(const Instellingen &instellingen);
void SchrijfRecenteLijst(Instellingen &instellingen, const RecenteOntwerpen &lijst);
// Reads the stored list, puts p in front and writes it back.
void WerkRecenteLijstBij(Instellingen &instellingen, const QString &p);

// Dialogs hand back fixed-size name buffers: everything from the first NUL on is padding.
QString TotEersteNul(const QString &tekst);
// The folder of a path: everything before its last separator ("\" or "/").
QString MapVanPad(const QString &pad);
// The file title: the last separator-separated part.
QString BestandstitelVanPad(const QString &pad);
// The design name of a file title: the title without its last four characters (".meu").
QString OntwerpnaamVanTitel(const QString &titel);
// A name typed without any extension gets the default one.
QString MetStandaardExtensie(const QString &pad, const QString &extensie);

// What a design file dialog is asked to show.
struct Bestandsdialoog {
    enum class Soort { Openen, Opslaan };
    Soort soort = Soort::Openen;
    QString titel;
    QString filter;
    QString standaardExtensie; // "" = none
    QString map;               // start folder
};
Bestandsdialoog OpenDialoog(const QString &map);
Bestandsdialoog OpslaanDialoog(const QString &map);
// The picture dialog of "Exporteer foto...".
Bestandsdialoog FotoDialoog(const QString &map);

class Bestandsopdrachten
{
  public:
    Bestandsopdrachten(Programma &programma, Ontwerpblad &blad);

    // ---- Seams the window (or a test) fills in ----
    // Shows the dialog and returns the chosen path as the dialog gives it; "" = Cancel.
    std::function<QString(const Bestandsdialoog &)> kiesBestand;
    // The save-first prompt; false = Cancel. Unset: the command goes on.
    std::function<bool()> vraagEerstOpslaan;
    // The design reset of "Nieuw meubel": controls, panel and caption. Unset: the program state only.
    std::function<void()> ontwerpLegen;
    // The main window caption from the program state.
    std::function<void()> titelBijwerken;
    // The recent-designs menu from the stored list.
    std::function<void()> recenteMenuBijwerken;
    // After every read of a design file, opened or imported: the windows show the state it left.
    std::function<void()> gelezen;
    // After the design was written to its file (save, save as): the file now holds this state.
    std::function<void()> opgeslagen;
    // Hourglass pointer on (true) and back (false); every job that starts it ends it, also one that
    // is broken off by an error.
    std::function<void(bool)> bezig;

    // mnuFile index 0 "Open...", 1 "Importeer...", 2 "Opslaan", 3 "Opslaan als...", 4 "Exporteer foto...".
    void Uitvoeren(int index);
    // Each returns true when the command got to its end (not cancelled, nothing failed).
    bool Open();
    bool Importeer();
    bool Opslaan();
    bool OpslaanAls();
    // Asks for a picture file and writes the picture of the design to it; a failure is shown.
    bool ExporteerFoto();
    // The folder the picture dialog starts in: the program's "Modules" folder when there is one,
    // otherwise the design folder.
    QString Fotomap() const;

    // Opens the design at pad under the design name naam: reads the file, and only when it is taken
    // clears the design, takes the name and reads it in. A refused file changes nothing but shows why.
    // Shared by the open command, the recent designs, the start screen and the command line. True when read.
    bool LaadOntwerp(const QString &pad, const QString &naam);

    // Puts the design back to the design file bytes inhoud (an undo step, a recovery file) the way
    // opening does, but keeping the design's name, path and unsaved-changes flag. A refused file
    // changes nothing but shows why. True when read. The file does not hold whether the cabinet was
    // being made or altered, and a read cabinet comes back altered; onderhanden (an undo step of a
    // cabinet still being made) takes it back to being made.
    bool HerstelOntwerp(const QByteArray &inhoud, bool onderhanden = false);

    static QString Opslaanfout()
    {
        return QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het opslaan: ");
    }

  private:
    // Shows the dialog; on OK the answer cut at its NUL, with the default extension, and the
    // chosen folder stored as the design folder. "" after Cancel.
    QString kies(const Bestandsdialoog &dialoog);
    // Writes the design to pad; false after the error box.
    bool schrijf(const QString &pad);
    // Saves under a name chosen now; the recent list is updated when bijLijst is set.
    bool slaOpOnder(const QString &pad, bool bijLijst);

    Programma &m_p;
    Ontwerpblad &m_blad;
};
