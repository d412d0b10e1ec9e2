#pragma once
// The lists of the online screens: the rows of one service answer, with the state the screen shows.
// A list starts loading and takes one answer: load() with the body moves it on, fail() leaves it
// loading, as the screens want a failed request to look.
#include <QAbstractListModel>
#include <QQmlEngine>

#include "online/OnlineAnswers.h"

class OnlineList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the online lists")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum State {
        Loading, // no answer yet, or a failed one
        Listed, // the rows of the answer, possibly none
        NoItems, // an answer that names nothing to list (the posts list says so)
    };
    Q_ENUM(State)

    State state() const { return m_state; }
    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The answer's body; only the first usable answer counts.
    Q_INVOKABLE void load(const QString &body);
    // The record of a row as a plain map (empty for a position outside the list).
    Q_INVOKABLE QVariantMap get(int row) const;
    // A field of a row as text ("" for a position outside the list or a field it lacks).
    Q_INVOKABLE QString text(int row, const QString &field) const;

signals:
    void stateChanged();
    void countChanged();

protected:
    OnlineList(QList<QByteArray> fields, QObject *parent);
    virtual OnlineAnswers::Answer parse(const QByteArray &body) const = 0;

private:
    QList<QByteArray> m_fields;
    QList<QVariantMap> m_rows;
    State m_state = Loading;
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

protected:
    OnlineAnswers::Answer parse(const QByteArray &body) const override;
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

protected:
    OnlineAnswers::Answer parse(const QByteArray &body) const override;
};

// The videos of the feed: title, thumbnail, player (an http or https address, or "").
class VideoList : public OnlineList
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit VideoList(QObject *parent = nullptr);

protected:
    OnlineAnswers::Answer parse(const QByteArray &body) const override;
};
