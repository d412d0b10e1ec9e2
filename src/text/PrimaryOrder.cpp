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
    std::array<char, 16> bytes{}; // 14 used: a key grows by the whole array, then is cut
};
// The room a key needs for each character: a character's whole weight array is copied, then cut.
constexpr size_t WeightRoom = sizeof(Weight::bytes);

// The first-level weights of every key, one after another, in a buffer that grows by doubling.
struct KeyBuffer
{
    explicit KeyBuffer(size_t capacity)
        : bytes(new char[capacity])
        , size(capacity)
    { }
    std::unique_ptr<char[]> bytes; // left uninitialised: every byte read is written first
    size_t size;
    size_t used = 0;
    // Room for at least n more bytes after the used ones.
    char *room(size_t n)
    {
        if (used + n > size) {
            const size_t larger = std::max(size * 2, used + n);
            std::unique_ptr<char[]> moved(new char[larger]);
            std::memcpy(moved.get(), bytes.get(), used);
            bytes = std::move(moved);
            size = larger;
        }
        return bytes.get() + used;
    }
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
    bool appendPrimaries(const QString &text, KeyBuffer &key)
    {
        char *out = key.room(size_t(text.size()) * WeightRoom);
        char *const begin = out;
        for (const QChar c : text) {
            if (!appendUnit(c.unicode(), out))
                return false;
        }
        key.used += size_t(out - begin);
        return true;
    }

    // The same for UTF-8 bytes; bytes that are not UTF-8 (which a text would hold as replacement
    // characters) are left to the collator too.
    bool appendPrimaries(QByteArrayView utf8, KeyBuffer &key)
    {
        // A character is at least one byte and adds at most one weight.
        char *out = key.room(size_t(utf8.size()) * WeightRoom);
        char *const begin = out;
        const auto *byte = reinterpret_cast<const uchar *>(utf8.data());
        const auto *end = byte + utf8.size();
        while (byte < end) {
            char32_t unit = *byte;
            if (unit < 0x80) {
                ++byte;
            } else if ((unit & 0xE0) == 0xC0 && end - byte >= 2 && (byte[1] & 0xC0) == 0x80) {
                unit = ((unit & 0x1F) << 6) | (byte[1] & 0x3F);
                if (unit < 0x80)
                    return false; // an overlong form
                byte += 2;
            } else if ((unit & 0xF0) == 0xE0 && end - byte >= 3 && (byte[1] & 0xC0) == 0x80
                       && (byte[2] & 0xC0) == 0x80) {
                unit = ((unit & 0x0F) << 12) | ((byte[1] & 0x3F) << 6) | (byte[2] & 0x3F);
                if (unit < 0x800)
                    return false;
                byte += 3;
            } else {
                return false; // beyond the table anyway, or not UTF-8
            }
            if (!appendUnit(char16_t(unit), out))
                return false;
        }
        key.used += size_t(out - begin);
        return true;
    }

    QMutex mutex;

private:
    // Writes a character's weights at out (which has room for a whole weight array) and moves it
    // past them, or returns false for a character left to the collator.
    bool appendUnit(char16_t unit, char *&out)
    {
        const int slot = slotOf(unit);
        if (slot < 0)
            return false;
        Weight &weight = m_weights[size_t(slot)];
        if (weight.state != Weight::Simple) [[unlikely]] {
            if (weight.state == Weight::Unknown)
                compute(unit, weight);
            if (weight.state == Weight::Declined)
                return false;
        }
        // A copy of a fixed size, which the compiler makes two moves, rather than one of the length.
        std::memcpy(out, weight.bytes.data(), weight.bytes.size());
        out += weight.length;
        return true;
    }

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
                if (length + 1 > 14) {
                    fits = false;
                    break;
                }
                weight.bytes[length++] = high;
            }
            if (low != 0) {
                if (length + 1 > 14) {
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

namespace {

// Orders count keys by their first-level weights, which appendKey(i, weights) appends (false: a
// character the table does not cover), then ties by the collator on textOf(i).
template<typename AppendKey, typename TextOf>
std::optional<std::vector<int>> orderBy(size_t count, const QString &localeCode, AppendKey appendKey,
                                        TextOf textOf)
{
    Table *table = tableFor(localeCode);
    if (!table->valid())
        return std::nullopt;
    // Every key's weights in one buffer: key i is bytes [starts[i], starts[i + 1]).
    KeyBuffer buffer(count * 64 + 16);
    std::vector<size_t> starts(count + 1);
    {
        QMutexLocker locker(&table->mutex);
        for (size_t i = 0; i < count; ++i) {
            starts[i] = buffer.used;
            if (!appendKey(i, *table, buffer))
                return std::nullopt;
        }
        starts.back() = buffer.used;
    }
    const char *weights = buffer.bytes.get();

    // Names equal at the first level are told apart by the collator itself, as the full order does;
    // the collator is made only when there are such names.
    std::optional<QCollator> collator;
    std::vector<std::unique_ptr<QCollatorSortKey>> full(count);
    auto fullKey = [&](int i) -> const QCollatorSortKey & {
        if (!collator) {
            collator.emplace(QLocale(localeCode));
            collator->setNumericMode(false);
            collator->setCaseSensitivity(Qt::CaseSensitive);
        }
        if (!full[size_t(i)])
            full[size_t(i)] = std::make_unique<QCollatorSortKey>(collator->sortKey(textOf(size_t(i))));
        return *full[size_t(i)];
    };

    // Eight bytes of a key from an offset, as one number (zero past its end: a weight byte is never
    // zero, so a shorter key sorts before every longer one it begins).
    struct Entry
    {
        quint64 head;
        int position;
    };
    auto headOf = [&](int position, size_t offset) {
        const size_t begin = starts[size_t(position)] + offset;
        const size_t end = starts[size_t(position) + 1];
        quint64 head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = (head << 8) | (begin + b < end ? quint8(weights[begin + b]) : 0);
        return head;
    };
    std::vector<Entry> entries(count);
    for (size_t i = 0; i < count; ++i)
        entries[i] = Entry{headOf(int(i), 0), int(i)};

    // Eight bytes at a time, most significant first: a range of keys is sorted by the bytes at its
    // offset, and each run that shares them is sorted again by the next eight. A run whose keys end
    // there is equal at the first level: the collator orders it, equal keys keep their input order.
    struct Range
    {
        size_t begin, end, offset;
    };
    std::vector<Range> pending{{0, count, 0}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        const auto first = entries.begin() + qsizetype(range.begin);
        const auto last = entries.begin() + qsizetype(range.end);
        std::sort(first, last, [](const Entry &a, const Entry &b) { return a.head < b.head; });
        for (auto run = first; run != last;) {
            auto runEnd = run + 1;
            while (runEnd != last && runEnd->head == run->head)
                ++runEnd;
            if (runEnd - run > 1) {
                const size_t length = starts[size_t(run->position) + 1] - starts[size_t(run->position)];
                if (length <= range.offset + 8) {
                    std::sort(run, runEnd, [&](const Entry &a, const Entry &b) {
                        const int result = fullKey(a.position).compare(fullKey(b.position));
                        return result != 0 ? result < 0 : a.position < b.position;
                    });
                } else {
                    const size_t offset = range.offset + 8;
                    for (auto it = run; it != runEnd; ++it)
                        it->head = headOf(it->position, offset);
                    pending.push_back(
                        Range{size_t(run - entries.begin()), size_t(runEnd - entries.begin()), offset});
                }
            }
            run = runEnd;
        }
    }
    std::vector<int> positions(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        positions[i] = entries[i].position;
    return positions;
}

} // namespace

std::optional<std::vector<int>> order(const QStringList &keys, const QString &localeCode)
{
    return orderBy(
        size_t(keys.size()), localeCode,
        [&](size_t i, Table &table, KeyBuffer &weights) {
            return table.appendPrimaries(keys[qsizetype(i)], weights);
        },
        [&](size_t i) { return keys[qsizetype(i)]; });
}

std::optional<std::vector<int>> order(const std::vector<QByteArrayView> &keys, const QString &localeCode)
{
    return orderBy(
        keys.size(), localeCode,
        [&](size_t i, Table &table, KeyBuffer &weights) { return table.appendPrimaries(keys[i], weights); },
        [&](size_t i) { return QString::fromUtf8(keys[i]); });
}

} // namespace Text::PrimaryOrder
