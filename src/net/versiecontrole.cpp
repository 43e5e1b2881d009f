#include "net/versiecontrole.h"
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QVariant>

namespace
{
// The system's proxy settings, except for the machine itself.
class SysteemProxy : public QNetworkProxyFactory
{
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        const QHostAddress adres(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!adres.isNull() && adres.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

int deel(const QStringList &delen, int i)
{
    return delen.value(i).toInt();
}
} // namespace

Programmaversie Programmaversie::Huidig()
{
    // The build passes the project's version ("0.1" or "0.1.2"); a missing revision is 0.
    const QStringList delen = QStringLiteral(HORTELBRINK_VERSIE).split(QLatin1Char('.'));
    return {deel(delen, 0), deel(delen, 1), deel(delen, 2)};
}

QString Programmaversie::Tekst() const
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

QUrl Versieadres(const QString &host, const QString &postbus)
{
    return QUrl(QStringLiteral("http://") + host + QStringLiteral("/hortelbrink/") + postbus +
                QStringLiteral("/versie.txt"));
}

QString Versiebericht(const QByteArray &gelezen, const Programmaversie &programma)
{
    if (gelezen.size() <= 1) return QString();
    const QString versie = QString::fromLatin1(gelezen.left(gelezen.size() - 1));
    const QStringList delen = versie.split(QLatin1Char('.'));
    // A part that is not a number, or a missing part, counts as different: whatever the server
    // answered instead of a version is shown as it is.
    const int eigen[3] = {programma.Major, programma.Minor, programma.Revision};
    bool gelijk = delen.size() >= 3;
    for (int i = 0; gelijk && i < 3; ++i) {
        bool getal = false;
        const int waarde = delen[i].trimmed().toInt(&getal);
        gelijk = getal && waarde == eigen[i];
    }
    if (gelijk) return QStringLiteral("U heeft al de laatste versie geinstalleerd.");
    return QStringLiteral("U heeft nu versie ") + programma.Tekst() + QStringLiteral(" draaien.\n") +
           QStringLiteral("Versie ") + versie +
           QStringLiteral(" is nu echter beschikbaar om te downloaden.\n\n") +
           QStringLiteral("Ga naar onze site om deze te downloaden.");
}

Versiecontrole::Versiecontrole(QObject *parent) : QObject(parent)
{
    m_netwerk.setProxyFactory(new SysteemProxy);
    m_klok.setSingleShot(true);
    connect(&m_klok, &QTimer::timeout, this, [this] {
        m_opgegeven = true;
        if (m_reply) m_reply->abort();
    });
}

Versiecontrole::~Versiecontrole()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void Versiecontrole::Start(const QUrl &adres, const Programmaversie &versie, const QString &agent)
{
    if (m_reply) {
        QNetworkReply *oud = m_reply;
        m_reply = nullptr;
        oud->disconnect(this);
        oud->abort();
        oud->deleteLater();
    }
    m_gelezen.clear();
    m_versie = versie;
    m_opgegeven = false;

    QNetworkRequest verzoek(adres);
    // Always the server's own copy: a cached file would hide a new version.
    verzoek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    verzoek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    verzoek.setRawHeader("Cache-Control", "no-cache");
    verzoek.setHeader(QNetworkRequest::UserAgentHeader, agent);
    verzoek.setTransferTimeout(Tijdslimiet);
    m_reply = m_netwerk.get(verzoek);
    connect(m_reply, &QNetworkReply::readyRead, this, &Versiecontrole::lees);
    connect(m_reply, &QNetworkReply::finished, this, &Versiecontrole::afgerond);
    m_klok.start(Tijdslimiet);
}

void Versiecontrole::lees()
{
    if (!m_reply) return;
    m_gelezen += m_reply->read(MaximaalGelezen - m_gelezen.size());
    // Enough read: the rest of a long reply is never fetched.
    if (m_gelezen.size() >= MaximaalGelezen) m_reply->abort();
}

void Versiecontrole::afgerond()
{
    QNetworkReply *reply = m_reply;
    if (!reply) return;
    m_reply = nullptr;
    m_klok.stop();
    reply->disconnect(this);
    reply->deleteLater();

    // Only a file the server really sent is judged. No answer at all, no answer in time, or an error
    // page (missing file, server fault) ends the check in silence: an error page's HTML is no version,
    // and telling the user a newer version "<html>..." exists would send him looking for nothing.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool beantwoord = status.isValid() && status.toInt() < 400;
    const bool vol = m_gelezen.size() >= MaximaalGelezen;
    const bool afgebroken = !vol && (m_opgegeven || reply->error() == QNetworkReply::OperationCanceledError ||
                                     reply->error() == QNetworkReply::TimeoutError);
    if (!vol && !afgebroken && beantwoord && reply->isReadable())
        m_gelezen += reply->read(MaximaalGelezen - m_gelezen.size());
    if (afgebroken || !beantwoord) {
        emit Klaar();
        return;
    }
    const QString bericht = Versiebericht(m_gelezen, m_versie);
    if (!bericht.isEmpty()) emit Bericht(bericht);
    emit Klaar();
}
