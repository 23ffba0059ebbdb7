#pragma once

#include <QApplication>
#include <QPointer>
#include <QQmlApplicationEngine>

class QJSEngine;
class QQmlEngine;
class QTranslator;

// The application object: a QApplication that registers the program's fonts,
// owns its one translator and registers the program's types for QML.
class OrvApplication : public QApplication
{
    Q_OBJECT

public:
    // `argc` is kept by reference: QApplication refers to it for its whole
    // life, so it must be main's own variable.
    OrvApplication(int &argc, char **argv);
    ~OrvApplication() override;

    // The program's version ("1.2.3"), also for the command line, which runs
    // without this object.
    static QString versionText();

    // Registers the program's types for QML. Must run before any QML loads.
    void _initQmlCommon();

    // Loads "qrc:/qml/main.qml" into `engine`; true when it produced a root
    // object.
    bool _initQmlAppEngine(QQmlApplicationEngine *engine);

    // Switches the user-interface language to the translation for
    // `localeName` (":/languages/OrvaneToolsLanguage_<name>.qm", shortened
    // at "_" until a file is found). When no file loads, the current
    // language stays as it is.
    void setLanguage(const QString &localeName);

    static QObject *createGimbalControllerFactory(QQmlEngine *engine, QJSEngine *scriptEngine);
    static QObject *screenToolsControllerSingletonFactory(QQmlEngine *engine,
                                                          QJSEngine *scriptEngine);

private:
    QTranslator *m_translator = nullptr;
    // Set once the controller, and with it the start language, is made.
    QPointer<QQmlApplicationEngine> m_engine;
};

// The process-wide application object (null before it is constructed).
OrvApplication *orvApp();
