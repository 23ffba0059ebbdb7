#pragma once

#include <QAtomicPointer>
#include <QMutex>
#include <QTimer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

// The application's toast: a small frameless box in the middle of the screen
// that fades in, shows a short text for a while and fades out again. It is a
// widget window so that both the QML main window and the widget windows can
// use it, and it never takes the keyboard focus: a scanner typing into the
// records window keeps its keystrokes while a toast is up.
//
// The box is 200 x 100 for every text that fits there. A longer text (a file
// name with the reason it could not be written, say) widens the box and then
// makes it taller, up to its largest size, so that every message shows whole;
// the box stays centred on the screen.
class SToast : public QWidget
{
    Q_OBJECT

public:
    explicit SToast(QWidget *parent = nullptr);

    int duration() const { return m_duration; }
    void SetDuration(int msec) { m_duration = msec; }

public slots:
    // Shows `msg` for `msecDisplayTime` ms, counted from this call (the
    // fade-in is part of it), then fades out. A new toast replaces the text
    // at once and starts the time again, also while the last one fades out.
    void setMessageVDuration(const QString &msg, int msecDisplayTime = 2500);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void timeOver();
    void fadeInAnimationFinished();

private:
    // The two fades are deliberately named the wrong way round, each for the
    // opposite of what it does, as the team has always known them: read them
    // by what they do. fadeOutAnimation() fades the window IN to full toast
    // opacity...
    void fadeOutAnimation();
    // ...and fadeInAnimation() fades it OUT; the window closes when it has
    // faded.
    void fadeInAnimation();
    bool isFadingOut() const;
    // Sizes the label to `text` wrapped within the box, and the box to the
    // label, then centres the box on its screen.
    void fitToText(const QString &text);

    QHBoxLayout *m_outerLayout = nullptr;
    QVBoxLayout *m_innerLayout = nullptr;
    QLabel *m_messageLabel = nullptr;
    int m_duration = 5000;
    QTimer m_timer;
    QPropertyAnimation *m_animation = nullptr;
};

// Holder of the one toast, created on first use and kept for the whole run.
class SingleTonSToast
{
public:
    static SToast *getInstance();

private:
    static QAtomicPointer<SToast> instance;
    static QMutex mutex;
};
