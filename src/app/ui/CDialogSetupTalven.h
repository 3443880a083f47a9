#pragma once
// "Setup Talven": the interface language, and what a write to the panel does first (show what
// it would change, keep what the panel had). OK stores the choices in the settings and the
// preferences; dialogs opened afterwards use the language, windows already open keep their
// texts.

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace talven {

class CDialogSetupTalven : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogSetupTalven(QWidget* genitore = nullptr);
    void accept() override;

  private:
    QRadioButton* italiano_;
    QRadioButton* inglese_;
    QCheckBox* anteprima_;
    QCheckBox* backup_;
};

}  // namespace talven
