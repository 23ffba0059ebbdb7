#include "dialogscript.h"

#include <QTest>

namespace {

bool matches(const DialogScript::Step &step, const OrvDialogs::Request &request)
{
    if (step.kind != request.kind)
        return false;
    if (step.text.isEmpty())
        return true;
    return step.textIsPart ? request.text.contains(step.text) : request.text == step.text;
}

} // namespace

QString dialogKindName(OrvDialogs::Kind kind)
{
    switch (kind) {
    case OrvDialogs::Kind::Information: return QStringLiteral("information");
    case OrvDialogs::Kind::Warning: return QStringLiteral("warning");
    case OrvDialogs::Kind::Critical: return QStringLiteral("critical");
    case OrvDialogs::Kind::Question: return QStringLiteral("question");
    case OrvDialogs::Kind::TextInput: return QStringLiteral("text input");
    case OrvDialogs::Kind::OpenFile: return QStringLiteral("open file");
    case OrvDialogs::Kind::SaveFile: return QStringLiteral("save file");
    case OrvDialogs::Kind::ExistingDirectory: return QStringLiteral("directory");
    case OrvDialogs::Kind::ItemChoice: return QStringLiteral("item choice");
    }
    return QStringLiteral("dialog %1").arg(int(kind));
}

DialogScript::DialogScript()
{
    OrvDialogs::setResponder([this](const OrvDialogs::Request &request) {
        return respond(request);
    });
}

DialogScript::~DialogScript()
{
    // Boxes queued with askLater by the last action are still to come: let
    // them reach the script rather than a later test or a real dialog.
    QCoreApplication::processEvents();
    OrvDialogs::setResponder({});
    // A test that failed already has said what went wrong first.
    if (!isDone() && !QTest::currentTestFailed()) {
        const Step &step = m_steps.at(m_next);
        const QString message = QStringLiteral("expected the %1 box \"%2\" that never opened")
                                    .arg(dialogKindName(step.kind), step.text);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
}

DialogScript &DialogScript::expect(OrvDialogs::Kind kind, const QString &text,
                                   const OrvDialogs::Answer &answer)
{
    m_steps.append({ kind, text, false, answer });
    return *this;
}

DialogScript &DialogScript::expectContaining(OrvDialogs::Kind kind, const QString &part,
                                             const OrvDialogs::Answer &answer)
{
    m_steps.append({ kind, part, true, answer });
    return *this;
}

OrvDialogs::Answer DialogScript::button(QMessageBox::StandardButton button)
{
    OrvDialogs::Answer answer;
    answer.button = button;
    return answer;
}

OrvDialogs::Answer DialogScript::accepted(const QString &text)
{
    OrvDialogs::Answer answer;
    answer.accepted = true;
    answer.text = text;
    return answer;
}

OrvDialogs::Answer DialogScript::cancelled()
{
    OrvDialogs::Answer answer;
    answer.accepted = false;
    answer.button = QMessageBox::Cancel;
    return answer;
}

void DialogScript::setObserver(std::function<void(const OrvDialogs::Request &)> observer)
{
    m_observer = std::move(observer);
}

bool DialogScript::waitUntilDone(int timeoutMs)
{
    return QTest::qWaitFor([this] { return isDone() || m_unexpected > 0; }, timeoutMs)
        && m_unexpected == 0;
}

OrvDialogs::Answer DialogScript::respond(const OrvDialogs::Request &request)
{
    m_shown.append(request);
    if (m_observer)
        m_observer(request);
    if (!isDone() && matches(m_steps.at(m_next), request))
        return m_steps.at(m_next++).answer;

    ++m_unexpected;
    QString message = QStringLiteral("unexpected %1 box \"%2\" (title \"%3\")")
                          .arg(dialogKindName(request.kind), request.text, request.title);
    if (!isDone()) {
        message += QStringLiteral("; expected the %1 box \"%2\"")
                       .arg(dialogKindName(m_steps.at(m_next).kind), m_steps.at(m_next).text);
    }
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return cancelled();
}
