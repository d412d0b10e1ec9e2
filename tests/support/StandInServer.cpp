/*
 * Runs a Python script as a child process and counts it as running once a TCP connection to its
 * port succeeds. start() calls stop() first, so one object drives at most one child, and the
 * destructor ends it too. m_running, not the process state, decides what origin() returns, and
 * runningChanged follows its changes.
 */
#include "StandInServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

StandInServer::StandInServer(QObject *parent)
    : QObject(parent)
{ }

StandInServer::~StandInServer()
{
    stop();
}

QString StandInServer::origin() const
{
    return m_running ? QStringLiteral("http://127.0.0.1:%1").arg(m_port) : QString();
}

bool StandInServer::start(const QString &sourceDir)
{
    stop();
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString script = QDir(sourceDir).filePath(QStringLiteral("tools/standin/server.py"));
    if (python.isEmpty() || !QFile::exists(script))
        return false;
    {
        // Port 0 lets the system choose. The probe closes with this block, before the script has
        // to bind the same port.
        QTcpServer probe; // a port that is free now
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = probe.serverPort();
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(python, {script, QStringLiteral("--port"), QString::number(m_port)});
    if (!m_process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (socket.waitForConnected(200)) {
            m_running = true;
            emit runningChanged();
            return true;
        }
        QThread::msleep(50);
    }
    stop();
    return false;
}

void StandInServer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    // A start() that never connected arrives with m_running false, so it sends no signal.
    if (m_running) {
        m_running = false;
        emit runningChanged();
    }
}
