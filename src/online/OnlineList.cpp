/*
 * Runs a list's request and turns its answers into model rows. A body from the cache or the
 * network goes from the request's signal to parse(), through the parser on a pool thread, and back
 * on the application's thread to take(), which swaps the rows and sets the state. m_generation
 * ties these steps together: send() and cancel() raise it, and a result that carries an older
 * number is dropped. The derived lists supply the field names and the parser.
 */
#include "online/OnlineList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <cmath>

#include "app/Services.h"
#include "text/Text.h"

// Field names double as row keys and, by position, as roles, so they must match the keys the
// parser writes. The parser runs off the interface thread and so must not touch the list.
OnlineList::OnlineList(QList<QByteArray> fields, Parser parser, QObject *parent)
    : QAbstractListModel(parent)
    , m_fields(std::move(fields))
    , m_parser(parser)
    , m_request(this)
{
    m_request.setMaxBytes(OnlineAnswers::maxBody);
    m_request.setUseCache(true);
    connect(&m_request, &HttpRequest::pendingChanged, this, &OnlineList::loadingChanged);
    connect(&m_request, &HttpRequest::cached, this,
            [this](const QByteArray &body, const QDateTime &savedAt) { parse(body, true, savedAt); });
    connect(&m_request, &HttpRequest::complete, this,
            [this](const QByteArray &body) { parse(body, false, QDateTime()); });
    connect(&m_request, &HttpRequest::error, this, &OnlineList::failed);
}

void OnlineList::setUrl(const QString &url)
{
    if (m_request.url() == url)
        return;
    m_request.setUrl(url);
    emit urlChanged();
}

int OnlineList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OnlineList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // For PostList, Qt::UserRole + 2 is field 2, "image"; roles below Qt::UserRole, such as the
    // display role, give no value.
    const int field = role - Qt::UserRole;
    if (field < 0 || field >= m_fields.size())
        return QVariant();
    return m_rows.at(index.row()).value(QString::fromLatin1(m_fields.at(field)));
}

QHash<int, QByteArray> OnlineList::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_fields.size(); ++i)
        roles.insert(Qt::UserRole + i, m_fields.at(i));
    return roles;
}

void OnlineList::send()
{
    // These resets come before m_request.send(), which may hand over a kept answer at once: its
    // parse must carry the new generation. m_parsing goes to 0 because parses still running for an
    // older one will not count it down.
    ++m_generation;
    m_fresh = false;
    m_parsing = 0;
    // failed() moves to Failed only from Loading, so a retry has to start there; a list with rows
    // keeps its state.
    if (m_state == Failed)
        setState(Loading);
    m_request.send();
}

void OnlineList::cancel()
{
    ++m_generation;
    m_request.cancel();
    if (m_parsing > 0) {
        m_parsing = 0;
        emit loadingChanged();
    }
}

void OnlineList::load(const QByteArray &body)
{
    // Parses on the calling thread and passes the current generation, so take() does not drop the
    // result as outdated.
    take(m_generation, m_parser(body), false, QDateTime());
}

// Answers of several megabytes take a while to read: off the interface thread, and only the
// latest send of a list that still exists takes the rows.
void OnlineList::parse(const QByteArray &body, bool kept, const QDateTime &savedAt)
{
    QPointer<OnlineList> self(this);
    const quint64 generation = m_generation;
    const Parser parser = m_parser;
    ++m_parsing;
    emit loadingChanged();
    QThreadPool::globalInstance()->start([self, generation, parser, body, kept, savedAt] {
        OnlineAnswers::Answer answer = parser(body);
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        // Queued on the application object because the list may be gone by then; self is tested
        // only after the hop back.
        QMetaObject::invokeMethod(
            application,
            [self, generation, answer = std::move(answer), kept, savedAt]() mutable {
                // An outdated result leaves m_parsing alone: send() or cancel() has already set it
                // to 0, and it may now count newer parses.
                if (!self || generation != self->m_generation)
                    return;
                self->m_parsing = std::max(0, self->m_parsing - 1);
                self->take(generation, std::move(answer), kept, savedAt);
                emit self->loadingChanged();
            },
            Qt::QueuedConnection);
    });
}

void OnlineList::take(quint64 generation, OnlineAnswers::Answer answer, bool kept, const QDateTime &savedAt)
{
    if (generation != m_generation)
        return;
    if (answer.outcome == OnlineAnswers::Outcome::Failed) {
        // A kept answer that no longer reads is ignored; a fresh one that does not is a failure.
        if (!kept)
            failed();
        return;
    }
    // The kept and the fresh parse may finish in either order. A fresh answer that failed leaves
    // m_fresh unset, so a kept one arriving after it still shows.
    if (kept && m_fresh)
        return; // the network's answer came first
    m_fresh = !kept;
    beginResetModel();
    m_rows = std::move(answer.rows);
    endResetModel();
    emit countChanged();
    m_saved = kept;
    m_savedAt = kept ? savedAt : QDateTime();
    m_dropped = answer.dropped;
    const State state = answer.outcome == OnlineAnswers::Outcome::NoItems ? NoItems : Listed;
    if (m_state == state)
        emit stateChanged(); // the time or the count of dropped rows changed
    else
        setState(state);
}

void OnlineList::failed()
{
    // Rows already shown (kept ones) stay, with their time and the retry.
    if (m_state == Loading)
        setState(Failed);
    else
        emit stateChanged();
}

void OnlineList::setState(State state)
{
    m_state = state;
    emit stateChanged();
}

QString OnlineList::savedAtText() const
{
    const Services *app = Services::of(this);
    return Text::dateTime(m_savedAt, app ? app->currentLocale() : QStringLiteral("pt_BR"));
}

QVariantMap OnlineList::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariantMap();
}

QString OnlineList::text(int row, const QString &field) const
{
    return get(row).value(field).toString();
}

PostList::PostList(QObject *parent)
    : OnlineList({"title", "content", "image", "thumbnail"}, &OnlineAnswers::posts, parent)
{ }

QString PostList::categoryName(const QString &slug, const QString &locale)
{
    // "news" gives "news-pt" for pt_BR; a locale other than the two named, even an empty one,
    // gives "news-en".
    const QString suffix = locale == u"pt_BR" ? QStringLiteral("-pt")
        : locale == u"es_ES"                  ? QStringLiteral("-es")
                                              : QStringLiteral("-en");
    return slug + suffix;
}

PhotoList::PhotoList(QObject *parent)
    : OnlineList({"url", "title", "thumbnail", "thumbnailHeight"}, &OnlineAnswers::gallery, parent)
{ }

int PhotoList::thumbnailWidth(qreal screenWidth)
{
    // For width 375, half is 187.5, which rounds to 188, and less 5 gives 183.
    return int(std::round(screenWidth / 2)) - 5;
}

VideoList::VideoList(QObject *parent)
    : OnlineList({"title", "thumbnail", "player"}, &OnlineAnswers::videos, parent)
{ }
