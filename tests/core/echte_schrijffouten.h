#pragma once
// Real ways a write fails, for tests of every writer: a file size limit the kernel enforces (as a
// full disk stops a write half-way), a tiny file system filled to its last block, a folder that
// cannot be written, and a target that is a folder. No fake device: the kernel says no.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

enum class Schrijffout { Groottegrens, VolleSchijf, AlleenLezen, DoelIsMap };

inline const char *Naam(Schrijffout f)
{
    switch (f) {
    case Schrijffout::Groottegrens:
        return "file size limit";
    case Schrijffout::VolleSchijf:
        return "full file system";
    case Schrijffout::AlleenLezen:
        return "folder that cannot be written";
    case Schrijffout::DoelIsMap:
        return "target is a folder";
    }
    return "?";
}

inline const Schrijffout kAlleSchrijffouten[] = {Schrijffout::Groottegrens, Schrijffout::VolleSchijf,
                                                 Schrijffout::AlleenLezen, Schrijffout::DoelIsMap};

// The bytes a file limited by Groottegrens may hold: less than any writer's output.
constexpr rlim_t kGroottegrens = 64;

// A file size limit for this process while it lives: the soft limit only, so it can be lifted again.
// SIGXFSZ is ignored, so a write past it fails with EFBIG as a write to a full disk fails.
class Groottegrens
{
  public:
    explicit Groottegrens(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_oud);
        m_signaal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nieuw = m_oud;
        nieuw.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &nieuw);
    }
    ~Groottegrens()
    {
        setrlimit(RLIMIT_FSIZE, &m_oud);
        std::signal(SIGXFSZ, m_signaal);
    }

  private:
    rlimit m_oud{};
    void (*m_signaal)(int) = SIG_DFL;
};

// A folder with an old target file in it (the file a failed write must leave alone), made ready to
// fail in one of the ways above. Mounts need root; without it Skip() says why.
class Schrijfplaats
{
  public:
    Schrijfplaats(Schrijffout fout, const QString &bestandsnaam, const QByteArray &oud = QByteArray())
        : m_fout(fout), m_oud(oud.isEmpty() ? OudeInhoud() : oud)
    {
        m_map = m_dir.filePath(QStringLiteral("plaats"));
        QDir().mkpath(m_map);
        m_doel = QDir(m_map).filePath(bestandsnaam);
        const bool root = geteuid() == 0;
        switch (fout) {
        case Schrijffout::Groottegrens:
            schrijfOud();
            break;
        case Schrijffout::VolleSchijf:
            if (!root || !mount(QStringLiteral("size=64k"))) {
                m_overslaan = "a full file system needs a tmpfs mount, which needs root";
                return;
            }
            schrijfOud();
            vul();
            break;
        case Schrijffout::AlleenLezen:
            if (root) {
                // Permission bits do not stop root; a read-only mount does.
                if (!mount(QStringLiteral("size=256k"))) {
                    m_overslaan = "a read-only mount could not be made";
                    return;
                }
                schrijfOud();
                if (::mount("tmpfs", QFile::encodeName(m_map).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                            "size=256k") != 0)
                    m_overslaan = "the folder could not be mounted read-only";
            } else {
                schrijfOud();
                ::chmod(QFile::encodeName(m_map).constData(), 0555);
            }
            break;
        case Schrijffout::DoelIsMap:
            QDir().mkpath(m_doel);
            break;
        }
    }
    ~Schrijfplaats()
    {
        ::chmod(QFile::encodeName(m_map).constData(), 0755);
        if (m_gemount) ::umount2(QFile::encodeName(m_map).constData(), MNT_DETACH);
    }

    // Why this failure cannot be made here; nullptr when it can.
    const char *Overslaan() const { return m_overslaan; }
    const QString &Doel() const { return m_doel; }
    const QString &Map() const { return m_map; }
    static QByteArray OudeInhoud()
    {
        QByteArray b;
        for (int i = 0; i < 40; ++i)
            b += "De vorige inhoud, die blijft zoals hij was: regel " + QByteArray::number(i) + "\n";
        return b;
    }

    // True when the target is as it was: the old bytes, or still a folder.
    bool OngeschondenDoel() const
    {
        if (m_fout == Schrijffout::DoelIsMap) return QFileInfo(m_doel).isDir();
        QFile f(m_doel);
        return f.open(QIODevice::ReadOnly) && f.readAll() == m_oud;
    }
    // What else lies in the folder (a temporary file left behind would show here).
    QStringList Overig() const
    {
        QStringList namen = QDir(m_map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        namen.removeAll(QFileInfo(m_doel).fileName());
        namen.removeAll(QStringLiteral("vulling"));
        return namen;
    }

  private:
    bool mount(const QString &opties)
    {
        if (::mount("tmpfs", QFile::encodeName(m_map).constData(), "tmpfs", 0,
                    opties.toLatin1().constData()) != 0)
            return false;
        m_gemount = true;
        return true;
    }
    void schrijfOud()
    {
        QFile f(m_doel);
        if (f.open(QIODevice::WriteOnly)) f.write(m_oud);
    }
    // Fills the file system to its last block.
    void vul()
    {
        QFile f(QDir(m_map).filePath(QStringLiteral("vulling")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray blok(512, 'x');
        while (f.write(blok) == blok.size()) {
        }
        QByteArray byte(1, 'x');
        while (f.write(byte) == 1) {
        }
    }

    Schrijffout m_fout;
    QByteArray m_oud;
    QTemporaryDir m_dir;
    QString m_map, m_doel;
    bool m_gemount = false;
    const char *m_overslaan = nullptr;
};
