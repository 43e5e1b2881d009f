#pragma once
// A row of books, file folders, CDs or DVDs standing on the bottom edge, rearranged at random on each layout.
#include "elements/cls_aparatuur.h"
#include "elements/element_control.h"
#include <QList>
#include <functional>
#include <memory>

class cntBoek : public ElementControl
{
  public:
    cntBoek(const QString &arrayName, int index);
    ~cntBoek() override;

    void layout() override;

    // Heights the row takes for CDs and DVDs (12.4 and 19.1 cm).
    static constexpr double kCdHoogte = 372;
    static constexpr double kDvdHoogte = 573;

    // Rows of file folders, CDs and DVDs are as high as their spines (the Soort setter sets it);
    // only a row of books takes any height.
    bool HoogteVast() const override { return Soort() >= 2 && Soort() <= 4; }
    // The kind of spine the row shows: "boeken", "cds" or "ordner".
    QString rugSoort() const;
    // The picture number of each spine the last layout placed, from the left.
    const QList<qint16> &gekozen() const { return m_gekozen; }

    // Where each layout takes its random seed: the system clock unless a test fixes it.
    void setZaadBron(std::function<quint64()> bron);
    static quint64 klokZaad();

    void setBibliotheek(const clsAparatuur *bibliotheek) { m_gedeeld = bibliotheek; }
    const clsAparatuur &bibliotheek();

  protected:
    void onInitialize() override {}
    void ownStep(ControlProperty p) override;

  private:
    std::function<quint64()> m_zaadBron;
    const clsAparatuur *m_gedeeld = nullptr;
    std::unique_ptr<clsAparatuur> m_eigen;
    QList<qint16> m_gekozen;
};
