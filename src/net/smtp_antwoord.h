#pragma once
// Replies of an SMTP server as they come off the wire. A reply is one or more lines "NNN-text" ended by
// a line "NNN text" (or "NNN" alone); the bytes of a reply may arrive in any number of pieces, and one
// piece may hold the end of one reply and the start of the next.
#include <QByteArray>
#include <QList>
#include <QString>

struct Smtpantwoord {
    // The code of the final line; 0 when the server's words were not a reply at all.
    int Code = 0;
    // Every line of the reply, without the line ends, joined by "\n".
    QString Tekst;
};

class Antwoordlezer
{
  public:
    // More than this without a complete reply is not a server that answers.
    static constexpr qsizetype kHoogstens = 64 * 1024;

    // Takes the next bytes; returns the replies they complete, oldest first.
    QList<Smtpantwoord> Voeg(const QByteArray &bytes);
    void Leeg();

  private:
    void regel(const QByteArray &regel, QList<Smtpantwoord> &klaar);
    void sluitAf(int code, QList<Smtpantwoord> &klaar);

    QByteArray m_rest;
    QString m_regels;
};
