#pragma once
// A screen's request for one packaged catalogue file (`xmlData` in the screens). send() reads the
// file by its relative path ("dao/embaixadas.xml") and delivers the decoded document later, as an
// event, through result(). A file that cannot be read or decoded gives a document without `items`.
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

class CatalogueRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QVariant lastResult READ lastResult NOTIFY result)
    Q_PROPERTY(bool rawText MEMBER m_text NOTIFY rawTextChanged) // deliver the text, not records
public:
    using QObject::QObject;
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QVariant lastResult() const { return m_result; }

    Q_INVOKABLE void send();

signals:
    void urlChanged();
    void result(const QVariant &result);
    // The same moment without the document as an argument, for screens that read lastResult from
    // C++: a handler of result() is handed the whole document converted for script.
    void loaded();
    void rawTextChanged();

private:
    QString m_url;
    QVariant m_result;
    bool m_text = false;
};
