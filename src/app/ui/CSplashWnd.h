#pragma once
// The splash window shown while the main frame is created: borderless, centred, closed after
// five seconds or at the first key or mouse press anywhere in the application.

#include <QWidget>

namespace talven {

class CSplashWnd : public QWidget {
    Q_OBJECT
  public:
    explicit CSplashWnd(int millisecondi = 5000);
    ~CSplashWnd() override;

  protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

}  // namespace talven
