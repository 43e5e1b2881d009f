#pragma once
// An SMTP server on a free loopback port for one test: aiosmtpd run by tests/data/smtp/smtp_server.py,
// which records what it received. Started by the test, stopped at its end.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class SmtpProefserver
{
  public:
    SmtpProefserver() = default;
    SmtpProefserver(const SmtpProefserver &) = delete;
    SmtpProefserver &operator=(const SmtpProefserver &) = delete;
    ~SmtpProefserver() { Stop(); }

    // extra: "--rcpt", "550" / "--data", "554" / "--stil". False when it did not come up in time.
    bool Start(const QStringList &extra = {})
    {
        if (!m_map.isValid()) return false;
        QTcpServer vrij;
        if (!vrij.listen(QHostAddress::LocalHost, 0)) return false;
        m_poort = vrij.serverPort();
        vrij.close();
        m_proces.setProcessChannelMode(QProcess::ForwardedChannels);
        m_proces.start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(HORTELBRINK_TEST_DATA "/smtp/smtp_server.py"), m_map.path(),
                                   QString::number(m_poort)} +
                           extra);
        if (!m_proces.waitForStarted(5000)) return false;
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 15000) {
            if (QFile::exists(m_map.filePath(QStringLiteral("gereed")))) return true;
            if (m_proces.state() == QProcess::NotRunning) return false;
            QTest::qWait(20);
        }
        return false;
    }

    void Stop()
    {
        if (m_proces.state() == QProcess::NotRunning) return;
        m_proces.kill();
        m_proces.waitForFinished(5000);
    }

    quint16 Poort() const { return m_poort; }
    QString Relay() const { return QStringLiteral("127.0.0.1:%1").arg(m_poort); }

    // The commands the server handled, one per line ("HELO x", "MAIL a", "RCPT a", "DATA", "QUIT").
    QStringList Dialoog() const
    {
        return QString::fromUtf8(Lees(QStringLiteral("dialoog.txt")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Waits (with the event loop running) until the dialogue holds the line.
    bool WachtOp(const QString &regel, int ms = 5000) const
    {
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < ms) {
            if (Dialoog().contains(regel)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    QByteArray Ruw() const { return Lees(QStringLiteral("ruw.bin")); }
    QByteArray Bericht() const { return Lees(QStringLiteral("bericht.bin")); }
    QByteArray Bijlage() const { return Lees(QStringLiteral("bijlage.bin")); }
    bool HeeftBijlage() const { return QFile::exists(m_map.filePath(QStringLiteral("bijlage.bin"))); }

  private:
    QByteArray Lees(const QString &naam) const
    {
        QFile f(m_map.filePath(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_map;
    QProcess m_proces;
    quint16 m_poort = 0;
};
