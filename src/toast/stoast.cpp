#include "toast/stoast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kFadeMsec = 300;
constexpr qreal kShownOpacity = 0.8;
constexpr int kWidth = 200;
constexpr int kHeight = 100;

} // namespace

SToast::SToast(QWidget *parent)
    : QWidget(parent)
    , m_outerLayout(new QHBoxLayout(this))
    , m_innerLayout(new QVBoxLayout)
    , m_messageLabel(new QLabel)
    , m_animation(new QPropertyAnimation(this, "windowOpacity", this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowOpacity(0);
    setStyleSheet(QStringLiteral("background: black;color: white;border-radius: 5px;"));

    setFixedSize(kWidth, kHeight);
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - kWidth) / 2, area.y() + (area.height() - kHeight) / 2);
    }

    m_messageLabel->setFont(QFont(QStringLiteral("宋体"), 12));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setMargin(4);
    m_messageLabel->setFocusPolicy(Qt::NoFocus);
    m_messageLabel->adjustSize();

    m_innerLayout->addWidget(m_messageLabel, 0, Qt::AlignCenter);
    m_outerLayout->addLayout(m_innerLayout);
    m_outerLayout->setAlignment(m_innerLayout, Qt::AlignCenter);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SToast::timeOver);
}

void SToast::setMessageVDuration(const QString &msg, int msecDisplayTime)
{
    show();
    m_messageLabel->setText(msg);
    m_duration = msecDisplayTime;
    fadeOutAnimation();
    m_timer.start(m_duration);
}

void SToast::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

void SToast::timeOver()
{
    m_timer.stop();
    fadeInAnimation();
}

void SToast::fadeInAnimationFinished()
{
    disconnect(m_animation, &QPropertyAnimation::finished, this, &SToast::fadeInAnimationFinished);
    close();
}

void SToast::fadeOutAnimation()
{
    // A toast that arrives while the last one fades out cancels the pending
    // close, or the new text would vanish after a moment.
    if (isFadingOut()) {
        disconnect(m_animation, &QPropertyAnimation::finished, this,
                   &SToast::fadeInAnimationFinished);
        m_animation->stop();
    }
    // A fade-in already under way simply runs on: start() does not restart
    // a running animation.
    m_animation->setDuration(kFadeMsec);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(kShownOpacity);
    m_animation->start();
}

void SToast::fadeInAnimation()
{
    connect(m_animation, &QPropertyAnimation::finished, this, &SToast::fadeInAnimationFinished,
            Qt::UniqueConnection);
    m_animation->setDuration(kFadeMsec);
    m_animation->setStartValue(kShownOpacity);
    m_animation->setEndValue(0.0);
    m_animation->start();
}

bool SToast::isFadingOut() const
{
    return m_animation->state() == QAbstractAnimation::Running
           && m_animation->endValue().toReal() < kShownOpacity;
}

QAtomicPointer<SToast> SingleTonSToast::instance;
QMutex SingleTonSToast::mutex;

SToast *SingleTonSToast::getInstance()
{
    SToast *toast = instance.loadAcquire();
    if (toast)
        return toast;
    QMutexLocker locker(&mutex);
    toast = instance.loadAcquire();
    if (!toast) {
        toast = new SToast;
        instance.storeRelease(toast);
    }
    return toast;
}
