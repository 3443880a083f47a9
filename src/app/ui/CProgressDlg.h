#pragma once
// The progress window of a running procedure: a caption and a 0-100 bar, with the wait cursor.
// It is also the procedure's channel to the person (UserChannel), so core code reports through it.

#include <QString>
#include <memory>

#include "app/ui/Messaggi.h"

class QProgressDialog;
class QWidget;

namespace talven {

class CProgressDlg : public CanaleQt {
  public:
    CProgressDlg(QWidget* genitore, const QString& didascalia);
    ~CProgressDlg() override;

    void progresso(const std::string& didascalia, int percento) override;
    bool annullato() override;
    int valore() const;

  private:
    std::unique_ptr<QProgressDialog> dialogo_;
};

}  // namespace talven
