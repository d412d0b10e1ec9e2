#include "text/PrimaryOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

namespace Text::PrimaryOrder {

namespace {

// Characters up to the end of Latin Extended-B, and the general punctuation (dashes, quotes, the
// ellipsis): every letter, digit and sign the catalogues use.
constexpr char16_t LatinEnd = 0x0250;
constexpr char16_t PunctuationStart = 0x2000;
constexpr char16_t PunctuationEnd = 0x2070;
constexpr size_t Slots = LatinEnd + (PunctuationEnd - PunctuationStart);

// The table slot of a character, or -1 for one the table does not cover.
int slotOf(char16_t unit)
{
    if (unit < LatinEnd)
        return unit;
    if (unit >= PunctuationStart && unit < PunctuationEnd)
        return LatinEnd + (unit - PunctuationStart);
    return -1;
}

struct Weight
{
    enum State : quint8 { Unknown, Simple, Declined };
    State state = Unknown;
    quint8 length = 0;
    std::array<char, 14> bytes{};
};

class Table
{
public:
    explicit Table(const QString &localeCode)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(localeCode.toUtf8().constData(), &status);
        if (U_FAILURE(status)) {
            m_collator = nullptr;
            return;
        }
        // Characters of a contraction of this locale weigh differently together than apart.
        USet *contractions = uset_openEmpty();
        status = U_ZERO_ERROR;
        ucol_getContractionsAndExpansions(m_collator, contractions, nullptr, true, &status);
        if (U_SUCCESS(status)) {
            const int32_t items = uset_getItemCount(contractions);
            for (int32_t i = 0; i < items; ++i) {
                UChar32 start = 0, end = 0;
                UChar text[64];
                UErrorCode itemStatus = U_ZERO_ERROR;
                const int32_t length = uset_getItem(contractions, i, &start, &end, text, 64, &itemStatus);
                if (U_FAILURE(itemStatus))
                    continue;
                if (length > 0) {
                    // Only a contraction made of covered characters can occur in a text that is
                    // ordered here (the others need a combining mark or a letter of another script).
                    const bool covered = length <= 64
                        && std::all_of(text, text + length, [](UChar unit) { return slotOf(unit) >= 0; });
                    // A contraction needs all of its characters: leaving the texts with any but
                    // its first to the collator ("l·" declines the middle dot, not every "l").
                    if (covered) {
                        for (int32_t k = std::min<int32_t>(length, 1); k < length; ++k)
                            m_weights[size_t(slotOf(text[k]))].state = Weight::Declined;
                        if (length == 1)
                            m_weights[size_t(slotOf(text[0]))].state = Weight::Declined;
                    }
                } else {
                    for (UChar32 c = start; c <= end && c <= 0xffff; ++c) {
                        if (const int slot = slotOf(char16_t(c)); slot >= 0)
                            m_weights[size_t(slot)].state = Weight::Declined;
                    }
                }
            }
        } else {
            m_collator = nullptr; // without the list of contractions nothing here can be trusted
        }
        uset_close(contractions);
    }
    ~Table()
    {
        if (m_collator)
            ucol_close(m_collator);
    }
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    bool valid() const { return m_collator != nullptr; }

    // Appends the primary weights of a text, or returns false for a character left to the collator.
    bool appendPrimaries(const QString &text, std::vector<char> &key)
    {
        for (const QChar c : text) {
            const int slot = slotOf(c.unicode());
            if (slot < 0)
                return false;
            Weight &weight = m_weights[size_t(slot)];
            if (weight.state == Weight::Unknown)
                compute(c.unicode(), weight);
            if (weight.state == Weight::Declined)
                return false;
            key.insert(key.end(), weight.bytes.data(), weight.bytes.data() + weight.length);
        }
        return true;
    }

    QMutex mutex;

private:
    // A character's collation elements, one at a time: their primary parts, trailing zero bytes
    // left out, are what the character adds to the first level of a key.
    void compute(char16_t unit, Weight &weight)
    {
        weight.state = Weight::Declined;
        UErrorCode status = U_ZERO_ERROR;
        const UChar text[1] = {UChar(unit)};
        UCollationElements *elements = ucol_openElements(m_collator, text, 1, &status);
        if (U_FAILURE(status))
            return;
        quint8 length = 0;
        bool fits = true;
        for (int32_t element = ucol_next(elements, &status); element != UCOL_NULLORDER && U_SUCCESS(status);
             element = ucol_next(elements, &status)) {
            const quint32 primary = quint32(element) >> 16;
            const char high = char(primary >> 8);
            const char low = char(primary & 0xff);
            if (high != 0) {
                if (length + 1 > int(weight.bytes.size())) {
                    fits = false;
                    break;
                }
                weight.bytes[length++] = high;
            }
            if (low != 0) {
                if (length + 1 > int(weight.bytes.size())) {
                    fits = false;
                    break;
                }
                weight.bytes[length++] = low;
            }
        }
        ucol_closeElements(elements);
        if (!fits || U_FAILURE(status))
            return;
        weight.length = length;
        weight.state = Weight::Simple;
    }

    UCollator *m_collator = nullptr;
    std::array<Weight, Slots> m_weights{};
};

Table *tableFor(const QString &localeCode)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<Table>> tables;
    QMutexLocker locker(&mutex);
    std::shared_ptr<Table> &table = tables[localeCode];
    if (!table)
        table = std::make_shared<Table>(localeCode);
    return table.get(); // tables live as long as the process
}

} // namespace

std::optional<std::vector<int>> order(const QStringList &keys, const QString &localeCode)
{
    Table *table = tableFor(localeCode);
    if (!table->valid())
        return std::nullopt;
    // Every key's weights in one buffer: key i is bytes [starts[i], starts[i + 1]).
    std::vector<char> weights;
    weights.reserve(size_t(keys.size()) * 48);
    std::vector<size_t> starts(size_t(keys.size()) + 1);
    {
        QMutexLocker locker(&table->mutex);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            starts[size_t(i)] = weights.size();
            if (!table->appendPrimaries(keys[i], weights))
                return std::nullopt;
        }
        starts.back() = weights.size();
    }
    // Compares two keys from a byte both are known to share everything before.
    auto compareFirst = [&](int a, int b, size_t from) {
        const size_t lengthA = starts[size_t(a) + 1] - starts[size_t(a)];
        const size_t lengthB = starts[size_t(b) + 1] - starts[size_t(b)];
        const size_t common = std::min(lengthA, lengthB);
        const int result = common > from
            ? std::memcmp(weights.data() + starts[size_t(a)] + from,
                          weights.data() + starts[size_t(b)] + from, common - from)
            : 0;
        if (result != 0)
            return result;
        return lengthA < lengthB ? -1 : (lengthA > lengthB ? 1 : 0);
    };

    // Names equal at the first level are told apart by the collator itself, as the full order does;
    // the collator is made only when there are such names.
    std::optional<QCollator> collator;
    std::vector<std::unique_ptr<QCollatorSortKey>> full(size_t(keys.size()));
    auto compareFull = [&](int a, int b) {
        if (!collator) {
            collator.emplace(QLocale(localeCode));
            collator->setNumericMode(false);
            collator->setCaseSensitivity(Qt::CaseSensitive);
        }
        for (int i : {a, b}) {
            if (!full[size_t(i)])
                full[size_t(i)] = std::make_unique<QCollatorSortKey>(collator->sortKey(keys[i]));
        }
        return full[size_t(a)]->compare(*full[size_t(b)]);
    };

    // The first eight bytes of each key, as one number, settle most comparisons without memcmp.
    struct Entry
    {
        quint64 head;
        int position;
    };
    std::vector<Entry> entries(size_t(keys.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        quint64 head = 0;
        const size_t length = starts[i + 1] - starts[i];
        for (size_t b = 0; b < 8; ++b)
            head = (head << 8) | (b < length ? quint8(weights[starts[i] + b]) : 0);
        entries[i] = Entry{head, int(i)};
    }
    // Equal keys keep their input order: the position is the last word.
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        // Equal heads: the keys share their first eight bytes (a weight byte is never zero, so a
        // shorter key's padding cannot equal a longer key's byte).
        int result = compareFirst(a.position, b.position, 8);
        if (result == 0)
            result = compareFull(a.position, b.position);
        return result != 0 ? result < 0 : a.position < b.position;
    });
    std::vector<int> positions(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        positions[i] = entries[i].position;
    return positions;
}

} // namespace Text::PrimaryOrder
