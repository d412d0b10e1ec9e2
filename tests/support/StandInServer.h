#pragma once
// The project's stand-in services (tools/standin/server.py) run for a test on a free port of
// 127.0.0.1, so screens can be looked at with the content they show from the run command.
#include <QObject>
#include <QProcess>
#include <QQmlEngine>

class StandInServer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString origin READ origin NOTIFY runningChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit StandInServer(QObject *parent = nullptr);
    ~StandInServer() override;

    QString origin() const;
    bool running() const { return m_running; }

    // Starts the stand-in (the script under sourceDir) and waits until it answers; false when it
    // cannot (no python3, say).
    Q_INVOKABLE bool start(const QString &sourceDir);
    Q_INVOKABLE void stop();

signals:
    void runningChanged();

private:
    QProcess m_process;
    int m_port = 0;
    bool m_running = false;
};
