/*
 * Turns a stop's catalogue item, the location updates and the visitor's taps into a phase and the
 * texts that go with it. read() derives the stop's fields from the place and the locale, and both
 * setters run it. The place must be set before start(), which opens the watch only for a stop with
 * a position. positionUpdate() then moves the visit towards Arrived, checkIn() to CheckedIn, and
 * finish() closes the tour after the last stop. Phase and watch change only through setPhase and
 * setWatching, which signal real changes alone.
 */
#include "tour/TourStop.h"

#include <QJSValue>
#include <QStringList>
#include <QVariantMap>

#include "catalogue/Diretorio.h"
#include "tour/GuidedTour.h"

namespace {

// A script object reaches C++ as a QJSValue inside the variant.
QVariant unwrapped(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

QString textOf(const QVariant &value)
{
    // Unwrapped first so that the type tests below see the real map or list. Those have no text of
    // their own and give an empty string.
    const QVariant v = unwrapped(value);
    if (!v.isValid() || v.isNull() || v.metaType() == QMetaType::fromType<QVariantMap>()
        || v.metaType() == QMetaType::fromType<QVariantList>())
        return {};
    return v.toString();
}

// A coordinate as the catalogue writes it; missing or unreadable is not a number.
double numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = textOf(value).trimmed().toDouble(&ok);
    return ok ? number : qQNaN();
}

// The bus lines of `transportes`: one `transporte`, or several, one a line.
QString linesOf(const QVariant &transportes)
{
    const QVariant lines = unwrapped(transportes).toMap().value(QStringLiteral("transporte"));
    QStringList result;
    // A single entry is wrapped in a list so that one loop serves both shapes. A missing entry
    // becomes an invalid variant, whose empty text the loop drops.
    const QVariantList list
        = lines.metaType() == QMetaType::fromType<QVariantList>() ? lines.toList() : QVariantList{lines};
    for (const QVariant &line : list) {
        const QString text = textOf(line);
        if (!text.isEmpty())
            result.append(text);
    }
    return result.join(QLatin1Char('\n'));
}

} // namespace

void TourStop::setPlace(const QVariant &place)
{
    // Read again on each assignment, even of an equal value. The phase, the update count and the
    // distance are left as they were.
    m_place = unwrapped(place);
    read();
}

void TourStop::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    read();
}

void TourStop::read()
{
    const QVariantMap item = m_place.toMap();
    // Photo, title and description come from the locale's child; address, transport and
    // coordinates come from the item itself. A locale without a child gives an empty map, hence
    // empty texts.
    const QVariantMap localised = unwrapped(item.value(m_locale)).toMap();
    m_foto = Catalogue::packagedPhoto(textOf(localised.value(QStringLiteral("foto"))));
    m_titulo = textOf(localised.value(QStringLiteral("titulo")));
    m_descricao = textOf(localised.value(QStringLiteral("descricao")));
    m_endereco = textOf(item.value(QStringLiteral("endereco")));
    m_transporte = linesOf(item.value(QStringLiteral("transportes")));
    m_latitude = numberOf(item.value(QStringLiteral("latitude")));
    m_longitude = numberOf(item.value(QStringLiteral("longitude")));
    emit placeChanged();
    // photo, title and content are built from the fields just read, but notify through this
    // signal.
    emit textsChanged();
}

bool TourStop::hasPosition() const
{
    return std::isfinite(m_latitude) && std::isfinite(m_longitude) && m_latitude != 0 && m_longitude != 0;
}

int TourStop::stopIndex() const
{
    if (!hasPosition())
        return -1;
    for (int i = 0; i < GuidedTour::stopCount; ++i) {
        const GuidedTour::Coordinate &c = GuidedTour::coordPlaces[i];
        // A radius instead of equality lets catalogue coordinates differ slightly from the
        // built-in ones. The first stop near enough wins.
        if (GuidedTour::distanceBetween2Points(c.latitude, c.longitude, m_latitude, m_longitude)
            <= GuidedTour::distAccuracy)
            return i;
    }
    return -1;
}

QString TourStop::mapLink() const
{
    return GuidedTour::mapLink(m_latitude, m_longitude);
}

QString TourStop::photo() const
{
    if (m_phase == Finished)
        return GuidedTour::welcomePhoto();
    return m_foto;
}

QString TourStop::title() const
{
    return m_phase == Finished ? QStringLiteral("Fim do Passeio!") : m_titulo;
}

QString TourStop::content() const
{
    switch (m_phase) {
    case Locating:
    case Approaching: {
        QString text;
        // Each heading is added only with its text, so a stop without an address starts directly
        // with the transport part, and one with neither gives an empty string.
        if (!m_endereco.isEmpty())
            text = QStringLiteral("Endereço:\n") + m_endereco + QStringLiteral("\n\n");
        if (!m_transporte.isEmpty())
            text += QStringLiteral("Transporte:\n") + m_transporte + QLatin1Char('\n');
        return text;
    }
    case Arrived:
    case CheckedIn:
        return m_descricao;
    case Finished:
        return QStringLiteral("Obrigado por visitar Valmira! Até a próxima!");
    }
    return {};
}

QString TourStop::nextCaption() const
{
    if (m_phase != CheckedIn)
        return {};
    return m_lastStop ? QStringLiteral("Finalizar Passeio") : QStringLiteral("Próxima Atração");
}

void TourStop::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
    emit textsChanged();
}

void TourStop::setWatching(bool watching)
{
    if (m_watching == watching)
        return;
    m_watching = watching;
    emit watchingChanged();
}

void TourStop::start(bool denied)
{
    if (m_denied != denied) {
        m_denied = denied;
        emit deniedChanged();
    }
    // Relies on the declared order of Phase: only Locating and Approaching come before Arrived, so
    // a visit that has arrived is not watched again.
    setWatching(!denied && hasPosition() && m_phase < Arrived);
}

void TourStop::accessChanged(bool denied)
{
    if (m_denied != denied) {
        m_denied = denied;
        emit deniedChanged();
    }
    // A new grant does not restart the watch: only a denial changes it.
    if (denied)
        setWatching(false);
}

void TourStop::positionUpdate(double latitude, double longitude, double accuracy)
{
    // Drops updates that come after the watch has ended; otherwise a fix 80 m away would turn
    // Arrived back into Approaching.
    if (!m_watching)
        return;
    // Counted before the accuracy test, so rejected updates count as well.
    ++m_geoCheckCount;
    emit geoCheckCountChanged();
    if (m_geoCheckCount <= 1)
        return; // the first fix of a watch is often a stale one
    // A negative, infinite or missing accuracy is no accuracy at all: such a fix could be anywhere.
    if (!std::isfinite(accuracy) || accuracy < 0 || accuracy > GuidedTour::accuracy)
        return;
    const double d = GuidedTour::distanceBetween2Points(latitude, longitude, m_latitude, m_longitude);
    // Comparisons with NaN are false, so without this return a bad position would reach the else
    // branch below and set Approaching.
    if (std::isnan(d))
        return;
    m_distance = d;
    if (d > 0)
        m_distanceText
            = QStringLiteral("Distância:\n") + QString::number(qint64(d)) + QStringLiteral(" metros\n");
    emit distanceChanged();
    // The limit is inclusive: 50 m arrives, 51 m is still approaching.
    if (d <= GuidedTour::distAccuracy) {
        // the phase first: a watcher of `watching` sees why the watch ends
        setPhase(Arrived);
        setWatching(false);
    } else {
        setPhase(Approaching);
    }
}

int TourStop::checkIn(int step)
{
    // A second tap finds the phase at CheckedIn and gets its step back unchanged, so one stop
    // cannot advance the tour twice.
    if (step < 0 || step >= GuidedTour::stopCount || m_phase >= CheckedIn)
        return step;
    // The opened stop must be the current one: compare it with the built-in position of that stop.
    const GuidedTour::Coordinate &current = GuidedTour::coordPlaces[step];
    const double d
        = GuidedTour::distanceBetween2Points(current.latitude, current.longitude, m_latitude, m_longitude);
    // Written as a negated <= so that a NaN distance, from a stop without coordinates, is refused
    // too.
    if (!(d <= GuidedTour::distAccuracy))
        return step;
    // Set before setPhase, whose signal makes bindings read lastStop and nextCaption. With five
    // stops, step 4 gives 5 >= 5 and is the last.
    m_lastStop = step + 1 >= GuidedTour::stopCount;
    setPhase(CheckedIn);
    setWatching(false);
    return step + 1;
}

void TourStop::finish()
{
    if (m_phase == CheckedIn && m_lastStop)
        setPhase(Finished);
}
