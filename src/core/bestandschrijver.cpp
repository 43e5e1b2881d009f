/*
 * Replaces a file so that a failed write leaves the old contents in place. Open creates a hidden
 * temporary file beside the target, or opens a device or pipe directly. writeData gathers bytes in
 * a 64 KiB buffer. Bewaar flushes, syncs and closes the file, renames the temporary over the
 * target and syncs the folder. Verwerp, also run by the destructor, closes the file and removes
 * the temporary. The first failing errno becomes a reason through Systeemreden, is kept in m_reden
 * and makes every later write refuse.
 */
#include "core/bestandschrijver.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Large enough that a design or a picture goes out in a few system calls.
constexpr qsizetype kBufferGrootte = 64 * 1024;

// A link is followed, so the link stays and the file it names gets the new contents.
QString opgelostDoel(const QString &doel)
{
    // A plain path gives its absolute form; for a link, canonicalFilePath resolves every link, and
    // it is empty when the final file does not exist yet, so the link's own target is used
    // instead.
    const QFileInfo info(doel);
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString canoniek = info.canonicalFilePath();
    return canoniek.isEmpty() ? info.symLinkTarget() : canoniek;
}

// write may take fewer bytes than asked, so the loop advances by n until all is out; EINTR is
// retried, and errno is copied at once so later calls cannot change it.
bool schrijfAlles(int fd, const char *data, qint64 lengte, int &fout)
{
    while (lengte > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(lengte));
        if (n < 0) {
            if (errno == EINTR) continue;
            fout = errno;
            return false;
        }
        data += n;
        lengte -= n;
    }
    return true;
}

// The rename itself is only safe from a power cut once the folder's entry is on disk too.
void synchroniseerMap(const QString &map)
{
    // A failed open is ignored: the rename has already happened and the new contents are in place.
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

QString Systeemreden(int fout)
{
    // Any errno not listed falls to the default, which gives its number and the system's own text.
    switch (fout) {
    case ENOSPC:
        return QStringLiteral("de schijf is vol");
    case EDQUOT:
        return QStringLiteral("de schijfruimte die u mag gebruiken is op");
    case EFBIG:
        return QStringLiteral("het bestand wordt groter dan het systeem toestaat");
    case EACCES:
    case EPERM:
        return QStringLiteral("u heeft geen toestemming om daar te schrijven");
    case EROFS:
        return QStringLiteral("de schijf of map is alleen-lezen");
    case EISDIR:
        return QStringLiteral("er staat een map met die naam");
    case ENOENT:
        return QStringLiteral("de map bestaat niet");
    case ENOTDIR:
        return QStringLiteral("een deel van het pad is geen map");
    case ENAMETOOLONG:
        return QStringLiteral("de naam is te lang");
    case EIO:
        return QStringLiteral("de schijf meldt een fout bij het schrijven");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("er zijn te veel bestanden tegelijk open");
    default:
        return QStringLiteral("systeemfout %1 (%2)")
            .arg(fout)
            .arg(QString::fromLocal8Bit(std::strerror(fout)));
    }
}

Bestandschrijver::Bestandschrijver(QString doel) : m_doel(opgelostDoel(doel)) {}

Bestandschrijver::~Bestandschrijver()
{
    Verwerp();
}

bool Bestandschrijver::Open()
{
    // A second Open on an open writer keeps the same file and its buffered data.
    if (m_fd >= 0) return true;
    m_reden.clear();
    const QFileInfo doel(m_doel);
    // A folder as target is refused before anything is created.
    if (doel.isDir()) {
        mislukt(EISDIR);
        return false;
    }
    struct stat bestaand {
    };
    const bool bestaat = ::stat(QFile::encodeName(m_doel).constData(), &bestaand) == 0;
    if (bestaat && !S_ISREG(bestaand.st_mode)) {
        // Renaming over a device or a pipe would replace it with a plain file.
        m_fd = ::open(QFile::encodeName(m_doel).constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0) {
            mislukt(errno);
            return false;
        }
        m_rechtstreeks = true;
        // Unbuffered because the writer does its own buffering in m_buffer.
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        return true;
    }
    const QString map = doel.absolutePath();
    // A hidden name beside the target: the rename stays within one file system, so it is atomic.
    for (int poging = 0; poging < 100 && m_fd < 0; ++poging) {
        m_tijdelijk =
            QDir(map).filePath(QStringLiteral(".%1.%2.tmp")
                                   .arg(doel.fileName())
                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        m_fd =
            ::open(QFile::encodeName(m_tijdelijk).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) {
        mislukt(errno);
        m_tijdelijk.clear();
        return false;
    }
    // The replaced file keeps who may read it.
    if (bestaat) ::fchmod(m_fd, bestaand.st_mode & 07777);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

qint64 Bestandschrijver::writeData(const char *data, qint64 len)
{
    // After any failure every write is refused, so a partial file cannot later be saved as good.
    if (m_fd < 0 || !m_reden.isEmpty()) return -1;
    m_buffer.append(data, len);
    // Only a buffer of 64 KiB or more is flushed here; a smaller rest waits for Bewaar.
    if (m_buffer.size() >= kBufferGrootte && !leegBuffer()) return -1;
    return len;
}

bool Bestandschrijver::leegBuffer()
{
    int fout = 0;
    const bool goed = schrijfAlles(m_fd, m_buffer.constData(), m_buffer.size(), fout);
    // Cleared even on failure; the data is lost either way.
    m_buffer.clear();
    if (!goed) mislukt(fout);
    return goed;
}

void Bestandschrijver::mislukt(int fout)
{
    // Only the first reason is kept, so a close error after a full disk still reports the full
    // disk.
    if (m_reden.isEmpty()) m_reden = Systeemreden(fout);
    setErrorString(m_reden);
}

bool Bestandschrijver::Bewaar()
{
    // Bewaar without a successful Open reports EBADF unless Open already left a reason.
    if (m_fd < 0) {
        if (m_reden.isEmpty()) mislukt(EBADF);
        return false;
    }
    bool goed = m_reden.isEmpty() && leegBuffer();
    // A pipe or a terminal cannot be synced, and has nothing to sync.
    if (goed && ::fsync(m_fd) != 0 && !(m_rechtstreeks && (errno == EINVAL || errno == EROFS)))
        mislukt(errno), goed = false;
    // Some file systems only report a failed write at close.
    const int fd = m_fd;
    // Cleared before close, so the destructor's Verwerp never closes this descriptor a second
    // time, even when close fails.
    m_fd = -1;
    if (::close(fd) != 0 && goed) mislukt(errno), goed = false;
    // A device or pipe was written in place: there is no temporary to rename.
    if (m_rechtstreeks) {
        QIODevice::close();
        return goed;
    }
    // Renamed only when every step succeeded; otherwise the target keeps its old contents.
    if (goed &&
        ::rename(QFile::encodeName(m_tijdelijk).constData(), QFile::encodeName(m_doel).constData()) != 0)
        mislukt(errno), goed = false;
    if (!goed) {
        ::unlink(QFile::encodeName(m_tijdelijk).constData());
        m_tijdelijk.clear();
        QIODevice::close();
        return false;
    }
    m_tijdelijk.clear();
    QIODevice::close();
    synchroniseerMap(QFileInfo(m_doel).absolutePath());
    return true;
}

void Bestandschrijver::Verwerp()
{
    // Each step checks its own state, so Verwerp after Bewaar, or twice, does no more.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // In direct mode m_tijdelijk is empty, so the target itself is never removed.
    if (!m_tijdelijk.isEmpty()) ::unlink(QFile::encodeName(m_tijdelijk).constData());
    m_tijdelijk.clear();
    m_buffer.clear();
    if (isOpen()) QIODevice::close();
}

QString SchrijfBestand(const QString &pad, const QByteArray &inhoud)
{
    // write's result is ignored because every failure is recorded in the reason, which comes back
    // empty only when nothing failed.
    Bestandschrijver uit(pad);
    if (!uit.Open()) return uit.Reden();
    uit.write(inhoud);
    uit.Bewaar();
    return uit.Reden();
}

// stat follows links, so a link and the file it names count as the same; a path that cannot be
// read gives false.
bool ZelfdeBestand(const QString &a, const QString &b)
{
    struct stat x {
    }, y{};
    if (::stat(QFile::encodeName(a).constData(), &x) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &y) != 0) return false;
    return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}
