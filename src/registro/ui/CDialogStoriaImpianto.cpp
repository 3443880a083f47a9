/*
 * Shows an installation's operations in a read-only table: one row per Operazione in the order
 * given, one column per header in kColonneStoria. Each cell also carries its text as a tooltip, so
 * values cut off by the column width can still be read. The dialog is then sized to the columns,
 * bounded by the screen.
 */
#include "registro/ui/CDialogStoriaImpianto.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "registro/ui/TestiRegistroUi.h"

namespace talven {

CDialogStoriaImpianto::CDialogStoriaImpianto(QWidget* genitore, const std::string& nome,
                                             const std::vector<Operazione>& storia)
    : QDialog(genitore) {
    namespace t = testiRegistro;
    setWindowTitle(QString(t::kTitoloStoria).arg(QString::fromStdString(nome)));
    auto* l = new QVBoxLayout(this);
    // Rows and columns are fixed here. The cells built for each row below fill the columns in
    // header order.
    tabella_ = new QTableWidget(int(storia.size()), int(std::size(t::kColonneStoria)), this);
    tabella_->setObjectName("storia");
    QStringList intestazioni;
    for (const char* c : t::kColonneStoria) intestazioni << QString::fromUtf8(c);
    tabella_->setHorizontalHeaderLabels(intestazioni);
    tabella_->verticalHeader()->hide();
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setWordWrap(false);
    tabella_->verticalHeader()->setDefaultSectionSize(tabella_->fontMetrics().height() + 6);
    for (int r = 0; r < int(storia.size()); ++r) {
        const Operazione& o = storia[size_t(r)];
        QString file;
        for (const auto& f : o.file)
            file += (file.isEmpty() ? "" : ", ") + QString::fromStdString(f);
        const QString celle[] = {
            QString::fromStdString(testoDataOra(o.inizioMs)),
            QString::fromUtf8(testo(o.tipo)),
            QString("%1 s").arg(double(o.durataMs) / 1000.0, 0, 'f', 1),
            QString::fromStdString(o.vettore),
            QString::fromStdString(o.sezioni),
            QString::fromUtf8(testo(o.esito)),
            QString::fromStdString(o.messaggio),
            file,
        };
        for (int c = 0; c < int(std::size(celle)); ++c) {
            auto* cella = new QTableWidgetItem(celle[c]);
            cella->setToolTip(celle[c]);
            tabella_->setItem(r, c, cella);
        }
    }
    tabella_->resizeColumnsToContents();
    tabella_->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(tabella_);
    // As wide as the columns need, within the screen.
    int larghezza = tabella_->verticalScrollBar()->sizeHint().width() + 4 * tabella_->frameWidth();
    // The width is the sum of every column plus the vertical scroll bar and an allowance for the
    // frame.
    for (int c = 0; c < tabella_->columnCount(); ++c) larghezza += tabella_->columnWidth(c);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close);
    pulsanti->button(QDialogButtonBox::Close)->setText(t::kChiudi);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(pulsanti);
    const QRect schermo = screen()->availableGeometry();
    // The width is that sum plus 40, at least 640 and at most nine tenths of the screen; a sum of
    // 500 gives 640. The height is thirty text lines, at most eight tenths of the screen.
    resize(std::clamp(larghezza + 40, 640, schermo.width() * 9 / 10),
           std::min(30 * tabella_->fontMetrics().height(), schermo.height() * 8 / 10));
}

}  // namespace talven
