#pragma once
// A real web server on a free loopback port, serving the files of a temporary folder: Python's own
// http.server, started for one test and stopped at its end.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

class LokaleWebserver
{
  public:
    LokaleWebserver() = default;
    LokaleWebserver(const LokaleWebserver &) = delete;
    LokaleWebserver &operator=(const LokaleWebserver &) = delete;
    ~LokaleWebserver() { Stop(); }

    // A port nothing listens on at this moment.
    static quint16 VrijePoort()
    {
        QTcpServer s;
        if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
        const quint16 poort = s.serverPort();
        s.close();
        return poort;
    }

    // Starts the server; false when it did not accept connections within ten seconds.
    bool Start()
    {
        if (!m_map.isValid()) return false;
        m_poort = VrijePoort();
        m_proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proces.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(m_poort),
                        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
                        m_map.path()});
        if (!m_proces.waitForStarted(5000)) return false;
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 10000) {
            QTcpSocket proef;
            proef.connectToHost(QHostAddress::LocalHost, m_poort);
            if (proef.waitForConnected(200)) return true;
            if (m_proces.state() == QProcess::NotRunning) return false;
            QTest::qWait(50);
        }
        return false;
    }

    void Stop()
    {
        if (m_proces.state() == QProcess::NotRunning) return;
        m_proces.kill();
        m_proces.waitForFinished(5000);
    }

    // Writes a file under the served folder, e.g. "hortelbrink/tornavelde/versie.txt".
    bool Zet(const QString &pad, const QByteArray &inhoud)
    {
        const QString vol = m_map.filePath(pad);
        if (!QDir().mkpath(QFileInfo(vol).absolutePath())) return false;
        QFile f(vol);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        return f.write(inhoud) == inhoud.size();
    }

    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(m_poort); }

  private:
    QTemporaryDir m_map;
    QProcess m_proces;
    quint16 m_poort = 0;
};
