#include "toast/stoast.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kFadeMsec = 300;
constexpr qreal kShownOpacity = 0.8;
// The box of every short message...
constexpr QSize kSmallestSize(200, 100);
// ...and the most a long one may take: room for a file path and a reason
// in a few lines, still small beside any window.
constexpr QSize kLargestSize(440, 300);
// A box too narrow for its text grows by this much at a time.
constexpr int kWidthStep = 20;
constexpr int kLabelMargin = 4;

// Plain text as a word-wrapped QLabel lays it out and paints it.
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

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

    m_messageLabel->setFont(QFont(QStringLiteral("宋体"), 12));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setMargin(kLabelMargin);
    m_messageLabel->setFocusPolicy(Qt::NoFocus);
    fitToText(QString());

    m_innerLayout->addWidget(m_messageLabel, 0, Qt::AlignCenter);
    m_outerLayout->addLayout(m_innerLayout);
    m_outerLayout->setAlignment(m_innerLayout, Qt::AlignCenter);

    m_timer.setSingleShot(true);
    // A coarse timer may end the display time up to 5 % early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SToast::timeOver);
}

void SToast::setMessageVDuration(const QString &msg, int msecDisplayTime)
{
    fitToText(msg);
    show();
    m_messageLabel->setText(msg);
    m_duration = msecDisplayTime;
    fadeOutAnimation();
    m_timer.start(m_duration);
}

void SToast::fitToText(const QString &text)
{
    const QMargins margins = m_outerLayout->contentsMargins();
    const int marginsWidth = margins.left() + margins.right() + 2 * kLabelMargin;
    const int marginsHeight = margins.top() + margins.bottom() + 2 * kLabelMargin;
    const QFontMetrics metrics(m_messageLabel->font());

    const auto wrapped = [&](const QSize &box) {
        const QRect room(0, 0, box.width() - marginsWidth, box.height() - marginsHeight);
        const QRect needed = metrics.boundingRect(room, kTextFlags, text);
        return std::make_pair(needed, needed.width() <= room.width()
                                          && needed.height() <= room.height());
    };

    // The narrowest box of the usual height that holds the wrapped text
    // without a word running past its edge; failing that, the widest box
    // made as tall as the text needs.
    QSize box;
    QRect textRect;
    for (int width = kSmallestSize.width(); width <= kLargestSize.width(); width += kWidthStep) {
        const QSize candidate(width, kSmallestSize.height());
        const auto [needed, fits] = wrapped(candidate);
        if (fits) {
            box = candidate;
            textRect = needed;
            break;
        }
    }
    if (box.isEmpty()) {
        textRect = wrapped(kLargestSize).first;
        box = QSize(kLargestSize.width(),
                    qBound(kSmallestSize.height(), textRect.height() + marginsHeight,
                           kLargestSize.height()));
    }
    const QSize labelSize(qMin(textRect.width(), box.width() - marginsWidth) + 2 * kLabelMargin,
                          qMin(textRect.height(), box.height() - marginsHeight) + 2 * kLabelMargin);
    m_messageLabel->setFixedSize(labelSize);
    setFixedSize(box);
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - box.width()) / 2,
             area.y() + (area.height() - box.height()) / 2);
    }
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
