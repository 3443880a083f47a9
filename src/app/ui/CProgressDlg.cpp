/*
 * Wraps a modal QProgressDialog as the Qt channel through which a running procedure reports a
 * caption and a percentage and asks whether it was cancelled. The wait cursor is set in the
 * constructor and restored in the destructor, so the object's lifetime brackets the procedure.
 */
#include "app/ui/CProgressDlg.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

namespace talven {

CProgressDlg::CProgressDlg(QWidget* genitore, const QString& didascalia)
    : CanaleQt(genitore),
      dialogo_(std::make_unique<QProgressDialog>(didascalia, QString(), 0, 100, genitore)) {
    dialogo_->setWindowModality(Qt::WindowModal);
    dialogo_->setMinimumDuration(400);
    dialogo_->setAutoClose(false);
    // With auto-close and auto-reset off, reaching 100 leaves the dialog showing until the
    // destructor closes it.
    dialogo_->setAutoReset(false);
    dialogo_->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CProgressDlg::~CProgressDlg() {
    QApplication::restoreOverrideCursor();
    dialogo_->close();
}

void CProgressDlg::progresso(const std::string& didascalia, int percento) {
    if (!didascalia.empty()) dialogo_->setLabelText(qs(didascalia));
    // Out-of-range input is pinned: 130 shows as 100 and -5 as 0.
    dialogo_->setValue(std::clamp(percento, 0, 100));
}

bool CProgressDlg::annullato() {
    return dialogo_->wasCanceled();
}

int CProgressDlg::valore() const {
    return dialogo_->value();
}

}  // namespace talven
