#pragma once
// The visitor's favourites: the list as the favourites screen shows it (grouped by kind, in the
// visitor's order), kept in memory on the interface thread and written to the favourites file by a
// worker thread, so a star toggles at once. Each favourite is found again in its catalogue by its
// key; one whose record has left the file stays listed under its saved name as no longer available.
#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QThread>
#include <memory>
#include <optional>

#include "favourites/FavouritesDb.h"
#include "map/LinkPosition.h"

class FavouritesWorker;
class CatalogueRecords;

class Favourites : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Changes with every change of the list: bindings that ask contains() depend on it.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    // Set once when the saved list could not be read (the file was moved aside) or written.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // Where the last unusable file went (tests).
    Q_PROPERTY(QString movedAside READ movedAside NOTIFY problemChanged)
    Q_PROPERTY(QString databasePath READ databasePath NOTIFY loadedChanged)
    // Changes committed to the file so far (tests and benchmarks wait on it).
    Q_PROPERTY(int committed READ committed NOTIFY committedChanged)
    // Changes handed to the file that it has not taken yet.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    enum Role {
        FileRole = Qt::UserRole + 1,
        KeyRole,
        KindRole,
        SectionRole,
        NameRole,
        AddressRole,
        PhoneRole,
        NoteRole,
        AvailableRole,
        HasPositionRole,
        DistanceTextRole, // from the fix, in the current language; empty without one
    };

    explicit Favourites(QObject *parent = nullptr);
    ~Favourites() override;
    static Favourites *create(QQmlEngine *engine, QJSEngine *);
    static Favourites *instance();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_list.size()); }
    int revision() const { return m_revision; }
    bool loaded() const { return m_loaded; }
    bool canUndo() const { return m_removed.has_value(); }
    QString problem() const { return m_problem; }
    QString movedAside() const { return m_movedAside; }
    QString databasePath() const { return m_path; }
    int committed() const { return m_committed; }
    bool busy() const { return m_pending > 0 || m_recovering; }
    // A pass is reading the files for the kept places' names, addresses and positions.
    bool refreshing() const { return m_refreshing; }

    // Opens the favourites file (the app's data folder when path is empty) and loads it.
    Q_INVOKABLE void openDatabase(const QString &path = QString());
    // For tests: a fresh file in a temporary folder of the store's own.
    Q_INVOKABLE void openTemporary();
    // Test seam for the file table: the first open of the next openDatabase uses these.
    void setFirstOpenOptions(const FavouritesDb::Options &options) { m_options = options; }

    // {file, key} of a record shown by a screen; file may be empty for a route page (any route file).
    Q_INVOKABLE QVariantMap identify(const QString &file, const QVariant &record);
    // The same for the record at a position of a list model of file: read from its row at once,
    // where identify may have to look the record up in its file.
    Q_INVOKABLE QVariantMap identifyRow(const QString &file, CatalogueRecords *records, int row);
    Q_INVOKABLE bool contains(const QString &file, const QString &key) const;
    // Adds or removes the record; returns whether it is a favourite now.
    Q_INVOKABLE bool toggle(const QString &file, const QVariant &record);
    Q_INVOKABLE bool toggleRow(const QString &file, CatalogueRecords *records, int row);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void undo();
    // Moves a row within its group.
    Q_INVOKABLE bool move(int from, int to);
    Q_INVOKABLE void setNote(int row, const QString &note);
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row of a favourite now, or -1 (a row's delegate keeps its favourite's file and key: an
    // index it was made with may be out of date after moves).
    Q_INVOKABLE int rowOf(const QString &file, const QString &key) const;
    // Where a row leads, as a search result does: {kind, screen, data, dial}; empty when gone.
    Q_INVOKABLE QVariant target(int row) const;
    // Opens the row's place: its screen, or the call confirmation of a phone. False when it is gone.
    Q_INVOKABLE bool open(int row);
    Q_INVOKABLE QString shareText() const;
    // Hands the list to the platform's share, or to the clipboard where it has none.
    Q_INVOKABLE void share();
    // The visitor's position, for the rows' distances (the favourites screen sets it while shown).
    Q_INVOKABLE void setFix(double latitude, double longitude);
    Q_INVOKABLE void clearFix();
    // Rows whose note holds every word of the query at a word start: [{row, name, note, section}].
    Q_INVOKABLE QVariantList notesMatching(const QString &query) const;
    Q_INVOKABLE void acknowledgeProblem();
    // The list as it stands, and a list put back in its place (tests bring the app back to where it
    // stood with these): [{file, key, kind, name, address, phone, note}] in display order.
    Q_INVOKABLE QVariantList snapshot() const;
    Q_INVOKABLE void restore(const QVariantList &list);
    // Finds every favourite in its catalogue again (the app calls it when the language changes).
    Q_INVOKABLE void refresh();

    // The share text of a list (pure, for tests): title, then each group's name and its rows.
    static QString shareText(const QList<Favourite> &list, const QHash<QString, bool> &available,
                             const QString &title, const QString &gone, const QString &noteLabel);

signals:
    void countChanged();
    void revisionChanged();
    void loadedChanged();
    void canUndoChanged();
    void problemChanged();
    void committedChanged();
    void busyChanged();
    // A short confirmation for the visitor ("Added to favourites").
    void confirmation(const QString &text);

private:
    bool toggleFound(const QVariantMap &found);

    struct Resolved
    {
        bool available = true;
        QString name, address, phone;
        std::optional<GeoPoint> at;

        friend bool operator==(const Resolved &, const Resolved &) = default;
    };
    void distancesChanged();
    int groupRank(const QString &kind) const;
    int insertionRow(const QString &kind) const;
    void changed();
    void post(std::function<bool(FavouritesDb &)> write);
    void reorderAll();
    void setProblem(const QString &text);
    QString idOf(const Favourite &f) const { return f.file + QChar(0x1f) + f.key; }
    void onLoaded(const QList<Favourite> &list, const QString &movedAside, bool inMemory);

    QList<Favourite> m_list; // in display order
    QHash<QString, Resolved> m_resolved; // by idOf
    QSet<QString> m_ids;
    std::optional<std::pair<Favourite, int>> m_removed; // the last removal and its row
    FavouritesDb::Options m_options;
    QThread m_thread;
    FavouritesWorker *m_worker = nullptr;
    QString m_path;
    QString m_problem;
    QString m_movedAside;
    int m_revision = 0;
    int m_committed = 0;
    int m_pending = 0;
    bool m_loaded = false;
    bool m_recovering = false;
    bool m_refreshing = false; // a pass is reading the files
    bool m_refreshAgain = false; // the list changed while it read them
    std::shared_ptr<class QTemporaryDir> m_temporary;
    // The records an area screen opened from a favourite picks its area from, one per file: they
    // outlive the screen, which the stack may build again from its data after the list has changed.
    std::optional<GeoPoint> m_fix;
    mutable QHash<QString, class CatalogueRecords *> m_areaRecords;
};
