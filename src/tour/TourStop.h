#pragma once
// The rules of one stop of the guided tour, as its screen shows them: which phase the visit is in,
// which location updates count, when the visitor has arrived, whether a check-in counts, and the
// texts the screen shows in each phase. The screen feeds it the stop's catalogue item, the
// location updates and the access status, and binds its layout to the outputs.
//
//   Locating    watching (or unable to watch), no usable distance yet
//   Approaching a distance is known and it is above the arrival radius
//   Arrived     within the radius: the description and the check-in button show
//   CheckedIn   the check-in counted: the description and the next (or finish) button show
//   Finished    the last stop's finish button was tapped: the tour's closing words show
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <cmath>

class TourStop : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The stop's whole catalogue item and the locale whose child holds its texts.
    Q_PROPERTY(QVariant place READ place WRITE setPlace NOTIFY placeChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY placeChanged)
    Q_PROPERTY(QString foto READ foto NOTIFY placeChanged)
    Q_PROPERTY(QString titulo READ titulo NOTIFY placeChanged)
    Q_PROPERTY(QString descricao READ descricao NOTIFY placeChanged)
    Q_PROPERTY(QString endereco READ endereco NOTIFY placeChanged)
    Q_PROPERTY(QString transporte READ transporte NOTIFY placeChanged)
    Q_PROPERTY(double latitude READ latitude NOTIFY placeChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY placeChanged)
    // Both coordinates known and non-zero: only such a stop is watched.
    Q_PROPERTY(bool hasPosition READ hasPosition NOTIFY placeChanged)
    // The position of this stop in the tour (by the built-in positions), -1 when it is none of them.
    Q_PROPERTY(int stopIndex READ stopIndex NOTIFY placeChanged)
    Q_PROPERTY(QString mapLink READ mapLink NOTIFY placeChanged)

    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // The screen should hold a running location watch.
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
    Q_PROPERTY(bool denied READ denied NOTIFY deniedChanged)
    Q_PROPERTY(int geoCheckCount READ geoCheckCount NOTIFY geoCheckCountChanged)
    // The last distance used, in whole metres; not a number until one is.
    Q_PROPERTY(double distance READ distance NOTIFY distanceChanged)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY distanceChanged)

    // What the screen shows: the photo (a package path), the title and the text below them.
    Q_PROPERTY(QString photo READ photo NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString content READ content NOTIFY textsChanged)
    // After a check-in: whether it was the tour's last, and the caption of the button that follows.
    Q_PROPERTY(bool lastStop READ lastStop NOTIFY phaseChanged)
    Q_PROPERTY(QString nextCaption READ nextCaption NOTIFY phaseChanged)

public:
    enum Phase { Locating, Approaching, Arrived, CheckedIn, Finished };
    Q_ENUM(Phase)

    using QObject::QObject;

    QVariant place() const { return m_place; }
    void setPlace(const QVariant &place);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    QString foto() const { return m_foto; }
    QString titulo() const { return m_titulo; }
    QString descricao() const { return m_descricao; }
    QString endereco() const { return m_endereco; }
    QString transporte() const { return m_transporte; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    bool hasPosition() const;
    int stopIndex() const;
    QString mapLink() const;

    Phase phase() const { return m_phase; }
    bool watching() const { return m_watching; }
    bool denied() const { return m_denied; }
    int geoCheckCount() const { return m_geoCheckCount; }
    double distance() const { return m_distance; }
    QString distanceText() const { return m_distanceText; }
    QString photo() const;
    QString title() const;
    QString content() const;
    bool lastStop() const { return m_lastStop; }
    QString nextCaption() const;

    // Starts watching, unless access is denied or the stop has no position.
    Q_INVOKABLE void start(bool denied);
    // A location update. The first one is ignored, as are those less accurate than the limit or of
    // unknown accuracy (negative, NaN or infinite); within the arrival radius the visit has arrived
    // and stops watching.
    Q_INVOKABLE void positionUpdate(double latitude, double longitude, double accuracy);
    // Access to the location was granted or denied; a denial ends the watch.
    Q_INVOKABLE void accessChanged(bool denied);
    // A check-in at tour progress `step`: counts only while the tour is not over and this stop is the
    // current one. Gives the progress after it (step + 1, or step when it did not count).
    Q_INVOKABLE int checkIn(int step);
    // The tour's end, after the last stop's check-in.
    Q_INVOKABLE void finish();

signals:
    void placeChanged();
    void phaseChanged();
    void watchingChanged();
    void deniedChanged();
    void geoCheckCountChanged();
    void distanceChanged();
    void textsChanged();

private:
    void setPhase(Phase phase);
    void setWatching(bool watching);
    void read();

    QVariant m_place;
    QString m_locale = QStringLiteral("pt_BR");
    QString m_foto, m_titulo, m_descricao, m_endereco, m_transporte;
    double m_latitude = qQNaN();
    double m_longitude = qQNaN();
    Phase m_phase = Locating;
    bool m_watching = false;
    bool m_denied = false;
    int m_geoCheckCount = 0;
    double m_distance = qQNaN();
    QString m_distanceText;
    bool m_lastStop = false;
};
