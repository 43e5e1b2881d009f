#include "net/smtp_antwoord.h"

namespace
{
bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

QList<Smtpantwoord> Antwoordlezer::Voeg(const QByteArray &bytes)
{
    QList<Smtpantwoord> klaar;
    m_rest += bytes;
    qsizetype einde;
    while ((einde = m_rest.indexOf('\n')) >= 0) {
        QByteArray r = m_rest.left(einde);
        m_rest.remove(0, einde + 1);
        // A bare LF ends a line as well: being strict here would only lose a message.
        if (r.endsWith('\r')) r.chop(1);
        regel(r, klaar);
    }
    if (m_rest.size() + m_regels.size() > kHoogstens) {
        m_rest.clear();
        sluitAf(0, klaar);
    }
    return klaar;
}

void Antwoordlezer::regel(const QByteArray &r, QList<Smtpantwoord> &klaar)
{
    if (!m_regels.isEmpty()) m_regels += QLatin1Char('\n');
    m_regels += QString::fromLatin1(r);
    const bool code = r.size() >= 3 && IsCijfer(r[0]) && IsCijfer(r[1]) && IsCijfer(r[2]);
    if (code && r.size() > 3 && r[3] == '-') return;
    // Anything but "NNN", "NNN text" or "NNN-text" is no reply: the command it answers cannot be
    // taken as done.
    if (!code || (r.size() > 3 && r[3] != ' ')) {
        sluitAf(0, klaar);
        return;
    }
    sluitAf((r[0] - '0') * 100 + (r[1] - '0') * 10 + (r[2] - '0'), klaar);
}

void Antwoordlezer::sluitAf(int code, QList<Smtpantwoord> &klaar)
{
    klaar.append(Smtpantwoord{code, m_regels});
    m_regels.clear();
}

void Antwoordlezer::Leeg()
{
    m_rest.clear();
    m_regels.clear();
}
