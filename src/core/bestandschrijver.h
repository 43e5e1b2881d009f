#pragma once
// The one way the program writes a file: whole or not at all. The bytes go into a temporary file
// beside the target; only when every write, the flush and the sync succeeded is it renamed over the
// target. Any failure leaves the old file byte for byte as it was, removes the temporary file and
// keeps the system's reason in Dutch.
//
// A target that is not a regular file (a pipe, /dev/stdout, a device) cannot be replaced; it is written
// straight into, with every write checked.
//
// QSaveFile is not used: in Qt 6.4 its commit() misses a failed flush of the last buffered bytes
// (a full disk), and then renames an empty or cut-off file over the user's.
#include <QByteArray>
#include <QIODevice>
#include <QString>

class Bestandschrijver : public QIODevice
{
  public:
    explicit Bestandschrijver(QString doel);
    ~Bestandschrijver() override; // a file not kept is thrown away

    // Makes the temporary file; false (with Reden()) when it cannot be made or the target is a folder.
    bool Open();
    // Writes what is still buffered, syncs and renames over the target. False (with Reden()) after
    // any failure since Open(); the target is then untouched.
    bool Bewaar();
    // Throws the temporary file away; the target is untouched.
    void Verwerp();

    // The system's reason of the first failure, in Dutch ("de schijf is vol"); "" when none.
    const QString &Reden() const { return m_reden; }
    // The file that is replaced: the target, or where it links to.
    const QString &Doel() const { return m_doel; }

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

  private:
    bool leegBuffer();
    void mislukt(int fout);

    QString m_doel;
    QString m_tijdelijk;
    int m_fd = -1;
    QByteArray m_buffer;
    QString m_reden;
    bool m_rechtstreeks = false;
};

// Writes inhoud to pad whole or not at all. "" on success, else the system's reason in Dutch.
QString SchrijfBestand(const QString &pad, const QByteArray &inhoud);

// The reason for an errno value in Dutch, for messages that name what went wrong.
QString Systeemreden(int fout);

// True when both paths name the same existing file (after links), so an output cannot overwrite
// its own input.
bool ZelfdeBestand(const QString &a, const QString &b);
