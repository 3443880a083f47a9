// The generic summary dialog on a model of its own: each column is as wide as its widest text,
// wherever in a long list that text is, and a row acted on is scrolled to the top when the
// section asks for it.

#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

#include "editors/pattern/ModelloRiassunto.h"
#include "editors/ui/DialogoRiassunto.h"

using namespace talven;
using namespace talven::editors;

namespace {

// 500 rows; the last one has the longest text of every column.
class RiassuntoLungo : public ModelloRiassunto {
  public:
    RiassuntoLungo(std::span<uint8_t> b, UserChannel& c, bool rigaInCima)
        : ModelloRiassunto(b, 500, Tracciato{}, {"nessuna", "campione", "copia", "tutto?"}, c,
                           nullptr, config(rigaInCima)) {}
    std::string riga(int i) const override {
        if (i == 499) return "499\tuna descrizione molto più lunga delle altre\tfine";
        return std::to_string(i) + "\tbreve\tx";
    }

  private:
    static ConfigRiassunto config(bool rigaInCima) {
        ConfigRiassunto c;
        c.rigaInCima = rigaInCima;
        return c;
    }
};

}  // namespace

class PatternUiTest : public QObject {
    Q_OBJECT

  private slots:
    void colonneLargheQuantoIlTestoPiuLungo() {
        uint8_t blocco[1] = {};
        auto canale = std::make_unique<CanaleFinestra>();
        auto modello = std::make_unique<RiassuntoLungo>(blocco, *canale, false);
        DialogoRiassunto d(std::move(modello), std::move(canale), "Prova", {});
        d.show();
        QTreeWidget* l = d.lista();
        QCOMPARE(l->topLevelItemCount(), 500);
        const QFontMetrics fm(l->font());
        QTreeWidgetItem* ultima = l->topLevelItem(499);
        for (int c = 0; c < 2; ++c)
            QVERIFY2(l->columnWidth(c) > fm.horizontalAdvance(ultima->text(c)),
                     qPrintable(ultima->text(c)));
        QVERIFY(l->minimumWidth() >= l->columnWidth(0) + l->columnWidth(1));
    }

    void rigaInCimaDopoLAzione() {
        uint8_t blocco[1] = {};
        auto canale = std::make_unique<CanaleFinestra>();
        auto modello = std::make_unique<RiassuntoLungo>(blocco, *canale, true);
        DialogoRiassunto d(std::move(modello), std::move(canale), "Prova", {});
        d.show();
        d.aggiornaRiga(300);
        QTreeWidget* l = d.lista();
        QCOMPARE(l->itemAt(QPoint(4, 2)), l->topLevelItem(300));
    }
};

QTEST_MAIN(PatternUiTest)
#include "PatternUiTest.moc"
