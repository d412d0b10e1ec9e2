#pragma once
// The lists of the online screens: each owns its request (url, send()) and holds the rows of the
// service's answer, with the state the screen shows. The answer's bytes go from the network to the
// answer handler off the interface thread; only rows come back.
//
// States: Loading (nothing to show yet), Listed (rows, possibly none), NoItems (an answer that names
// nothing to list: the posts list says so), Failed (no answer and nothing kept: the screen offers a
// retry). Rows kept in the HTTP cache from an earlier visit show at once with the time they were
// fetched (saved, savedAt), while the network's answer is on its way; a fresh answer replaces them, a
// failure leaves them in place. loading tells whether a request is on its way.
#include <QAbstractListModel>
#include <QDateTime>
#include <QQmlEngine>

#include "net/HttpRequest.h"
#include "online/OnlineAnswers.h"

class OnlineList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the online lists")
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool saved READ saved NOTIFY stateChanged)
    Q_PROPERTY(QDateTime savedAt READ savedAt NOTIFY stateChanged)
    // That time as the current language writes a date and a time ("" when unknown).
    Q_PROPERTY(QString savedAtText READ savedAtText NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int dropped READ dropped NOTIFY stateChanged)
    Q_PROPERTY(int maxRows READ maxRows CONSTANT)
public:
    enum State { Loading, Listed, NoItems, Failed };
    Q_ENUM(State)

    QString url() const { return m_request.url(); }
    void setUrl(const QString &url);
    State state() const { return m_state; }
    bool loading() const { return m_request.pending() || m_parsing > 0; }
    bool saved() const { return m_saved; }
    QDateTime savedAt() const { return m_savedAt; }
    QString savedAtText() const;
    int count() const { return int(m_rows.size()); }
    int dropped() const { return m_dropped; }
    static int maxRows() { return OnlineAnswers::maxRows; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Asks the service (again, for a retry), showing what the cache kept meanwhile.
    Q_INVOKABLE void send();
    // Drops the request on its way; what shows stays.
    Q_INVOKABLE void cancel();
    // An answer's body handled at once, as a fresh answer: for tests and fuzz targets.
    void load(const QByteArray &body);
    // The record of a row as a plain map (empty for a position outside the list).
    Q_INVOKABLE QVariantMap get(int row) const;
    // A field of a row as text ("" for a position outside the list or a field it lacks).
    Q_INVOKABLE QString text(int row, const QString &field) const;

    HttpRequest *request() { return &m_request; }

signals:
    void urlChanged();
    void stateChanged();
    void loadingChanged();
    void countChanged();

protected:
    using Parser = OnlineAnswers::Answer (*)(const QByteArray &body);
    OnlineList(QList<QByteArray> fields, Parser parser, QObject *parent);

private:
    void parse(const QByteArray &body, bool kept, const QDateTime &savedAt);
    void take(quint64 generation, OnlineAnswers::Answer answer, bool kept, const QDateTime &savedAt);
    void failed();
    void setState(State state);

    QList<QByteArray> m_fields;
    Parser m_parser;
    HttpRequest m_request;
    QList<QVariantMap> m_rows;
    State m_state = Loading;
    bool m_saved = false;
    QDateTime m_savedAt;
    int m_dropped = 0;
    int m_parsing = 0;
    bool m_fresh = false; // the rows shown came from the network on this send
    quint64 m_generation = 0;
};

// The posts of a news category: title, content, image, thumbnail.
class PostList : public OnlineList
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PostList(QObject *parent = nullptr);

    // The query value of a category in a language: the slug and the locale's suffix.
    Q_INVOKABLE static QString categoryName(const QString &slug, const QString &locale);
};

// The pictures of the gallery page: url, title, thumbnail, thumbnailHeight.
class PhotoList : public OnlineList
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PhotoList(QObject *parent = nullptr);

    // Thumbnails stand two abreast: half the screen width, rounded, less 5.
    Q_INVOKABLE static int thumbnailWidth(qreal screenWidth);
};

// The videos of the feed: title, thumbnail, player (an http or https address, or "").
class VideoList : public OnlineList
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit VideoList(QObject *parent = nullptr);
};
