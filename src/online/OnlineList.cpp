#include "online/OnlineList.h"

#include <cmath>

OnlineList::OnlineList(QList<QByteArray> fields, QObject *parent)
    : QAbstractListModel(parent)
    , m_fields(std::move(fields))
{ }

int OnlineList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OnlineList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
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

void OnlineList::load(const QString &body)
{
    if (m_state != Loading)
        return;
    // The body reached script as text; the services send UTF-8. The size is checked on the text
    // first so that an oversized answer costs no conversion.
    if (body.size() > OnlineAnswers::maxBody)
        return;
    OnlineAnswers::Answer answer = parse(body.toUtf8());
    if (answer.outcome == OnlineAnswers::Outcome::Failed)
        return;
    if (!answer.rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, int(answer.rows.size()) - 1);
        m_rows = std::move(answer.rows);
        endInsertRows();
        emit countChanged();
    }
    m_state = answer.outcome == OnlineAnswers::Outcome::NoItems ? NoItems : Listed;
    emit stateChanged();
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
    : OnlineList({"title", "content", "image", "thumbnail"}, parent)
{ }

QString PostList::categoryName(const QString &slug, const QString &locale)
{
    const QString suffix = locale == u"pt_BR" ? QStringLiteral("-pt")
        : locale == u"es_ES"                  ? QStringLiteral("-es")
                                              : QStringLiteral("-en");
    return slug + suffix;
}

OnlineAnswers::Answer PostList::parse(const QByteArray &body) const
{
    return OnlineAnswers::posts(body);
}

PhotoList::PhotoList(QObject *parent)
    : OnlineList({"url", "title", "thumbnail", "thumbnailHeight"}, parent)
{ }

int PhotoList::thumbnailWidth(qreal screenWidth)
{
    return int(std::round(screenWidth / 2)) - 5;
}

OnlineAnswers::Answer PhotoList::parse(const QByteArray &body) const
{
    return OnlineAnswers::gallery(body);
}

VideoList::VideoList(QObject *parent)
    : OnlineList({"title", "thumbnail", "player"}, parent)
{ }

OnlineAnswers::Answer VideoList::parse(const QByteArray &body) const
{
    return OnlineAnswers::videos(body);
}
