// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/SyncFile.h"

#include "model/base/CborItem.h"
#include "model/day/DayTotals.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodReader.h"
#include "model/store/DayStore.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// Turns a SyncState into one CBOR map and back, refusing a whole document over one bad item.
// Encoding runs through Writer, which first lists the device ids and then writes each stamp as
// wall, counter and an index into that list, so the list has to come before the first stamp.
// Decoding runs through read(), which pulls items from Reader in file order and passes entries,
// foods, settings and days through Checks before they join the state. Reader remembers its first
// failure, so later reads give nothing and the partly filled state is dropped by decode().
const QString formatName = QStringLiteral("nutrient-diary-sync");

// Beyond any diary a person keeps, and within what a file under InputFile::sizeLimit could claim.
constexpr qsizetype maxDays = 100000;
// Counted in UTF-16 units, for food names, setting keys and the device's own name. A text is read
// whole before its length is compared with this.
constexpr qsizetype maxNameLength = 1000;
// Counted in UTF-16 units, like the name limit; a note of exactly this length still passes.
constexpr qsizetype maxNoteLength = 100000;
// The last millisecond of the year 9999: a later clock is no clock.
constexpr qint64 maxWall = 253402300799999;
// The largest signed 32-bit value, half of what the quint32 field can hold, so a counter taken
// from a file can still be raised without wrapping.
constexpr quint32 maxCounter = 0x7fffffff;

// The bundle handed to FoodArchive::decode when an archive is only being checked. It is built on
// the first call and shared by reference afterwards, so checking thousands of entries does not
// build it again.
const Bundle &noFiles()
{
    static const Bundle bundle(QStringLiteral("/nonexistent"));
    return bundle;
}

// Wraps the CBOR stream with the device table. devices() has to run before stamp(), and the state
// must stay unchanged between them, because stamp() looks ids up in m_index and compares text by
// address.
class Writer
{
public:
    // The stream keeps the pointer and writes into the array as items are appended, so the array
    // has to outlive the Writer.
    explicit Writer(QByteArray *out)
        : m_cbor(out)
    {
    }
    // Collects each distinct device id in order of first appearance and writes the "devices" pair.
    // Stamps by A, B and A give the list [A, B] and are later written with the indexes 0, 1 and 0.
    // Any new kind of stamp in SyncState must be visited here too, or stamp() would find no index
    // for its device and write 0, the first device.
    void devices(const SyncState &state)
    {
        QStringList ids;
        const QChar *last = nullptr;
        auto note = [&](const SyncStamp &s) {
            // Copies of a QString share one buffer, so an equal address means the same id as the
            // stamp before, and hashing it can be skipped. Equal ids in separate buffers merely go
            // on to the look-up.
            if (s.device.constData() == last)
                return;
            last = s.device.constData();
            if (!m_index.contains(s.device)) {
                // The size before the append is the position the id is about to take, which keeps
                // m_index and the written list in step.
                m_index.insert(s.device, ids.size());
                ids.append(s.device);
            }
        };
        note(state.clock);
        for (const SyncState::Entry &e : state.entries) {
            note(e.stamp);
            note(e.born);
        }
        for (const SyncState::Weight &w : state.weights)
            note(w.stamp);
        for (const SyncState::Note &n : state.notes)
            note(n.stamp);
        for (const SyncState::Food &f : state.foods)
            note(f.stamp);
        for (const SyncState::Setting &s : state.settings)
            note(s.stamp);
        m_cbor.append(QLatin1StringView("devices"));
        m_cbor.startArray(quint64(ids.size()));
        for (const QString &id : std::as_const(ids))
            m_cbor.append(id);
        m_cbor.endArray();
    }
    // Writes three items with no array around them, so every row that holds a stamp counts three
    // towards its width.
    void stamp(const SyncStamp &s)
    {
        // The reader accepts unsigned integers only; a negative wall would become a huge number
        // when cast, so it is written as 0.
        m_cbor.append(quint64(std::max<qint64>(s.wall, 0)));
        m_cbor.append(quint64(s.counter));
        // Most stamps share their device's text with the one before: no look-up then.
        if (s.device.constData() != m_last || s.device.size() != m_lastSize) {
            m_last = s.device.constData();
            m_lastSize = s.device.size();
            m_lastIndex = m_index.value(s.device);
        }
        m_cbor.append(quint64(m_lastIndex));
    }
    QCborStreamWriter &cbor() { return m_cbor; }

private:
    QCborStreamWriter m_cbor;
    QHash<QString, qsizetype> m_index;
    const QChar *m_last = nullptr;
    // No text has this size, so the first stamp always takes the look-up.
    qsizetype m_lastSize = -1;
    qsizetype m_lastIndex = 0;
};

// Reads the document item by item; the first item that is not what the format says stops it.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_cbor(bytes)
        , m_size(bytes.size())
    {
    }

    bool failed() const { return m_failed; }
    // Marks the document as refused, for good: nothing resets the flag. It returns false so that a
    // caller can fail and return in one statement.
    bool fail()
    {
        m_failed = true;
        return false;
    }

    // CBOR may split a string into chunks, so they are joined until the reader reports the end of
    // the string. Only that status means the text is complete; an error midway fails the document
    // rather than giving a shortened text.
    std::optional<QString> text()
    {
        if (m_failed || !m_cbor.isString())
            return fail(), std::nullopt;
        QString out;
        auto chunk = m_cbor.readString();
        while (chunk.status == QCborStreamReader::Ok) {
            out += chunk.data;
            chunk = m_cbor.readString();
        }
        if (chunk.status != QCborStreamReader::EndOfString)
            return fail(), std::nullopt;
        return out;
    }
    std::optional<QByteArray> bytes()
    {
        if (m_failed || !m_cbor.isByteArray())
            return fail(), std::nullopt;
        QByteArray out;
        auto chunk = m_cbor.readByteArray();
        while (chunk.status == QCborStreamReader::Ok) {
            out += chunk.data;
            chunk = m_cbor.readByteArray();
        }
        if (chunk.status != QCborStreamReader::EndOfString)
            return fail(), std::nullopt;
        return out;
    }
    // Null and an empty byte string both come back as empty bytes, while nullopt is left to mean
    // failure.
    std::optional<QByteArray> bytesOrNull()
    {
        if (!m_failed && m_cbor.isNull()) {
            m_cbor.next();
            return QByteArray();
        }
        return bytes();
    }
    // The range is checked on the full 64 bits before the value is consumed, so callers can narrow
    // the result to a smaller type without losing bits, provided their max fits it.
    std::optional<quint64> number(quint64 max)
    {
        if (m_failed || !m_cbor.isUnsignedInteger() || m_cbor.toUnsignedInteger() > max)
            return fail(), std::nullopt;
        const quint64 value = m_cbor.toUnsignedInteger();
        m_cbor.next();
        return value;
    }
    std::optional<bool> boolean()
    {
        if (m_failed || !m_cbor.isBool())
            return fail(), std::nullopt;
        const bool value = m_cbor.toBool();
        m_cbor.next();
        return value;
    }
    // A weight: a finite number, or null for none.
    bool weight(std::optional<float> &out)
    {
        if (m_failed)
            return false;
        double value = 0;
        if (m_cbor.isNull()) {
            m_cbor.next();
            out.reset();
            return true;
        }
        if (m_cbor.isFloat())
            value = m_cbor.toFloat();
        else if (m_cbor.isDouble())
            value = m_cbor.toDouble();
        else
            return fail();
        m_cbor.next();
        // The bound is checked on the double, before the cast to float: 72.5 passes, 1e7 and
        // infinity fail. It applies to the absolute value.
        if (!std::isfinite(value) || std::fabs(value) > 1e6)
            return fail();
        out = float(value);
        return true;
    }
    // An array of known length: its length, and the reader inside it.
    std::optional<quint64> enterArray(quint64 max)
    {
        // An array of indefinite length is refused, since callers compare the count with a fixed
        // width or loop up to it.
        if (m_failed || !m_cbor.isArray() || !m_cbor.isLengthKnown() || m_cbor.length() > max)
            return fail(), std::nullopt;
        const quint64 length = m_cbor.length();
        m_cbor.enterContainer();
        return length;
    }
    std::optional<quint64> enterMap()
    {
        if (m_failed || !m_cbor.isMap() || !m_cbor.isLengthKnown())
            return fail(), std::nullopt;
        const quint64 length = m_cbor.length();
        m_cbor.enterContainer();
        return length;
    }
    // Fails when items are left over in the container, so whoever entered it must have read
    // exactly what it holds.
    bool leave()
    {
        if (m_failed || m_cbor.hasNext() || !m_cbor.leaveContainer())
            return fail();
        return true;
    }
    // Steps over one whole item, containers included. Nesting deeper than 64 levels fails, which
    // bounds the recursion on a made-up file.
    bool skip()
    {
        if (m_failed || !m_cbor.next(64))
            return fail();
        return true;
    }
    // Nothing follows the document.
    bool atEnd() { return !m_failed && m_cbor.currentOffset() == m_size; }

private:
    // Reads forward only; there is no way back to an item once it is consumed.
    QCborStreamReader m_cbor;
    qint64 m_size = 0;
    bool m_failed = false;
};

// One entry, food or value of a state that a diary may take.
struct Checks
{
    static bool name(const QString &text)
    {
        return !text.isEmpty() && text.size() <= maxNameLength && SyncFile::isCleanText(text);
    }
    static bool day(const QString &key) { return DayStore::dayOfKey(key).isValid(); }
    // Through the day record's own decoder, and the day log's rule on an amount that a file brings, as far as it
    // goes without the food's data: a finite amount, and no more grams than an entry may have. The decoder reads an
    // amount of another width as 0, so the amount is read here in every width.
    static bool archive(const QByteArray &archive, const QString &name)
    {
        // Decoding needs no catalogue here, only proof that the bytes make a food. The name inside
        // has to equal the row's name, or the entry would be filed under one name and hold
        // another.
        const std::unique_ptr<Food> food = FoodArchive::decode(archive, noFiles());
        if (!food || food->name() != name)
            return false;
        const std::optional<double> amount = amountOf(archive);
        return amount && std::isfinite(*amount) && std::fabs(*amount) <= DayTotals::largestEntryGrams;
    }
    // The number under "amount" in an archive's bytes, of any floating-point width or an integer; none when the key is
    // missing or holds something else.
    static std::optional<double> amountOf(const QByteArray &archive)
    {
        // In CBOR 0x66 is the head of a text of six bytes (0x60 + 6), so this is the key as it is
        // encoded. The literal is split because "a" is a hex digit and would otherwise be read as
        // part of the escape.
        static const QByteArray key("\x66"
                                    "amount");
        const qsizetype at = archive.indexOf(key);
        if (at < 0)
            return std::nullopt;
        const qsizetype value = at + key.size();
        // Starts on the item right after the key and reads straight from the archive's memory,
        // without a copy. If the key ends the archive there is no item, none of the tests below
        // match and the result is nullopt.
        QCborStreamReader reader(archive.constData() + value, archive.size() - value);
        if (reader.isFloat16())
            return double(reader.toFloat16());
        if (reader.isFloat())
            return double(reader.toFloat());
        if (reader.isDouble())
            return reader.toDouble();
        if (reader.isInteger())
            return double(reader.toInteger());
        return std::nullopt;
    }
    static bool foodXml(const QByteArray &xml)
    {
        // The size is compared first, so an oversized text never reaches the parser.
        if (xml.size() > FoodReader::maxFileSize)
            return false;
        // Filled only to find out whether the XML reads; the state keeps the bytes themselves, not
        // this.
        FoodData data;
        FoodReader reader(data);
        return reader.readBytes(xml);
    }
    static bool recipe(const QByteArray &recipe)
    {
        const std::optional<QCborValue> value = CborItem::decode(recipe);
        return value && value->isMap();
    }
    // Empty bytes pass undecoded; anything else has to decode as CBOR.
    static bool value(const QByteArray &value) { return value.isEmpty() || CborItem::decode(value).has_value(); }
};

// Newer is kept apart from Unreadable so that decode() can tell the user which of the two it was.
enum class Outcome { Read, Unreadable, Newer };

// Walks the map pair by pair into `state`. On any outcome but Read the state may be half filled
// and must not be used.
Outcome read(const QByteArray &bytes, SyncState &state, quint64 *version)
{
    Reader r(bytes);
    // "format" and "version" have to be the first two pairs, in that order, so that another kind
    // of file or a later version is recognised before anything else is interpreted.
    const std::optional<quint64> pairs = r.enterMap();
    if (!pairs || *pairs < 2 || r.text() != QLatin1StringView("format") || r.text() != formatName
        || r.text() != QLatin1StringView("version"))
        return Outcome::Unreadable;
    const std::optional<quint64> v = r.number(~quint64(0));
    if (!v || *v == 0)
        return Outcome::Unreadable;
    *version = *v;
    // Returns before looking at the rest, whose layout a later version may have changed.
    if (*v > quint64(SyncFile::formatVersion))
        return Outcome::Newer;

    QStringList devices;
    bool haveDevices = false;
    // Reads a stamp's three numbers, then checks them together; this works because a failed read
    // makes the following ones return nullopt. A stamp that comes before the "devices" pair fails,
    // as its index would point at nothing.
    auto stamp = [&](SyncStamp &s) {
        const std::optional<quint64> wall = r.number(quint64(maxWall));
        const std::optional<quint64> counter = r.number(maxCounter);
        // The largest index allowed: 1 for two devices. The max() keeps an empty list from
        // wrapping 0 - 1 to a huge limit; that case is refused just below.
        const std::optional<quint64> device = r.number(quint64(std::max<qsizetype>(devices.size(), 1) - 1));
        if (!wall || !counter || !device || !haveDevices || devices.isEmpty())
            return r.fail();
        s.wall = qint64(*wall);
        s.counter = quint32(*counter);
        // The id's text is shared, not copied, so a decoded state that is encoded again profits
        // from the address comparison in Writer.
        s.device = devices.at(qsizetype(*device));
        return true;
    };
    // A list of rows, each a fixed number of items read by `row`.
    auto rows = [&](quint64 width, const auto &row) {
        // Every item takes at least one byte, so a count above the file's size cannot be true and
        // is refused at once.
        const std::optional<quint64> count = r.enterArray(quint64(bytes.size()));
        if (!count)
            return false;
        for (quint64 i = 0; i < *count; ++i) {
            // Both a wrong width and a `row` that reads fewer items than the width end up here,
            // the latter through leave(). A width passed to rows() has to match what encode()
            // writes.
            if (r.enterArray(width) != width || !row() || !r.leave())
                return r.fail();
        }
        return r.leave();
    };
    bool haveDevice = false;
    bool haveClock = false;
    // Starts at 2 because the format and version pairs are already consumed.
    for (quint64 pair = 2; pair < *pairs && !r.failed(); ++pair) {
        const std::optional<QString> key = r.text();
        if (!key)
            break;
        if (*key == u"device") {
            const std::optional<QString> id = r.text();
            haveDevice = id && SyncFile::isDeviceId(*id);
            state.device = id.value_or(QString());
            if (!haveDevice)
                r.fail();
        } else if (*key == u"name") {
            const std::optional<QString> name = r.text();
            if (!name || name->size() > maxNameLength || !SyncFile::isCleanText(*name))
                r.fail();
            state.deviceName = name.value_or(QString());
        } else if (*key == u"devices") {
            const std::optional<quint64> count = r.enterArray(quint64(bytes.size()));
            for (quint64 i = 0; count && i < *count; ++i) {
                const std::optional<QString> id = r.text();
                if (!id || !SyncFile::isDeviceId(*id))
                    r.fail();
                devices.append(id.value_or(QString()));
            }
            // The result can be ignored: a failure stays in the reader, ends the loop over the
            // pairs and is seen at the end.
            r.leave();
            haveDevices = true;
        } else if (*key == u"clock") {
            // The clock is a stamp in an array of its own, unlike the stamps in rows, which lie
            // flat among the other items.
            if (r.enterArray(3) != 3u || !stamp(state.clock))
                r.fail();
            r.leave();
            haveClock = true;
        } else if (*key == u"entries") {
            // A day's key is checked once, and its text shared by the day's entries.
            QHash<QString, QSet<QString>> perDay;
            // Ten items: day, name, two stamps of three each, removed and archive.
            rows(10, [&] {
                SyncState::Entry e;
                const std::optional<QString> day = r.text();
                const std::optional<QString> name = r.text();
                if (!day || !name || !stamp(e.stamp) || !stamp(e.born))
                    return r.fail();
                const std::optional<bool> removed = r.boolean();
                const std::optional<QByteArray> archive = r.bytes();
                // A removed entry is held to the same checks as a live one, so its archive has to
                // decode too.
                if (!removed || !archive || !Checks::name(*name) || !Checks::archive(*archive, *name))
                    return r.fail();
                // One set of names per day: the same food on two days is fine, twice on one day
                // fails the document.
                auto names = perDay.find(*day);
                if (names == perDay.end()) {
                    if (perDay.size() >= maxDays || !Checks::day(*day))
                        return r.fail();
                    names = perDay.insert(*day, {});
                }
                if (names->contains(*name))
                    return r.fail();
                names->insert(*name);
                // Takes the hash's copy of the key rather than the text just read, so all of a
                // day's entries share one buffer.
                e.day = names.key();
                e.name = *name;
                e.removed = *removed;
                e.archive = *archive;
                state.entries.append(std::move(e));
                return true;
            });
        } else if (*key == u"weights") {
            QSet<QString> days;
            // Five items: day, a stamp of three, and the weight or null. A day may appear once.
            rows(5, [&] {
                SyncState::Weight w;
                const std::optional<QString> day = r.text();
                if (!day || !stamp(w.stamp))
                    return r.fail();
                if (!r.weight(w.weight) || !Checks::day(*day) || days.contains(*day) || days.size() >= maxDays)
                    return r.fail();
                days.insert(*day);
                w.day = *day;
                state.weights.append(std::move(w));
                return true;
            });
        } else if (*key == u"notes") {
            QSet<QString> days;
            rows(5, [&] {
                SyncState::Note n;
                const std::optional<QString> day = r.text();
                if (!day || !stamp(n.stamp))
                    return r.fail();
                const std::optional<QString> note = r.text();
                // Unlike names, a note may hold line breaks and tabs, and may be empty.
                if (!note || !Checks::day(*day) || note->size() > maxNoteLength || !SyncFile::isCleanText(*note, true)
                    || days.contains(*day) || days.size() >= maxDays)
                    return r.fail();
                days.insert(*day);
                n.day = *day;
                n.note = *note;
                state.notes.append(std::move(n));
                return true;
            });
        } else if (*key == u"foods") {
            QSet<QString> names;
            // Eight items: name, a stamp of three, xml, recipe, hidden and removed.
            rows(8, [&] {
                SyncState::Food f;
                const std::optional<QString> name = r.text();
                if (!name || !stamp(f.stamp))
                    return r.fail();
                const std::optional<QByteArray> xml = r.bytes();
                std::optional<QByteArray> recipe;
                // Keeps "no recipe" apart from "could not be read", which an empty `recipe` alone
                // would not show.
                bool recipeOk = true;
                if (!r.failed()) {
                    // null: a food entered by hand.
                    const std::optional<QByteArray> bytes = r.bytesOrNull();
                    recipeOk = bytes.has_value();
                    // A recipe of zero bytes is taken as none, the same as null.
                    if (bytes && !bytes->isEmpty())
                        recipe = *bytes;
                }
                const std::optional<bool> hidden = r.boolean();
                const std::optional<bool> removed = r.boolean();
                if (!xml || !recipeOk || !hidden || !removed || !Checks::name(*name) || names.contains(*name)
                    || !Checks::foodXml(*xml) || (recipe && !Checks::recipe(*recipe)))
                    return r.fail();
                names.insert(*name);
                f.name = *name;
                f.xml = *xml;
                f.recipe = recipe;
                f.hidden = *hidden;
                f.removed = *removed;
                state.foods.append(std::move(f));
                return true;
            });
        } else if (*key == u"settings") {
            QSet<QString> names;
            // Five items: key, a stamp of three, and the value's bytes.
            rows(5, [&] {
                SyncState::Setting s;
                const std::optional<QString> name = r.text();
                if (!name || !stamp(s.stamp))
                    return r.fail();
                const std::optional<QByteArray> value = r.bytes();
                if (!value || !Checks::name(*name) || names.contains(*name) || !Checks::value(*value))
                    return r.fail();
                names.insert(*name);
                s.key = *name;
                s.value = *value;
                state.settings.append(std::move(s));
                return true;
            });
        } else {
            // A later revision of this version may add keys; they are not ours to read.
            r.skip();
        }
    }
    // Device and clock are required, and the clock in turn needs the device list; the other keys
    // may be missing and leave their part of the state empty. The map has to be left before
    // atEnd(), since only then does the offset stand behind the document.
    if (r.failed() || !haveDevice || !haveClock || !r.leave() || !r.atEnd())
        return Outcome::Unreadable;
    return Outcome::Read;
}

} // namespace

// Refuses control characters (below 0x20, and 0x7f to 0x9f), the Unicode line and paragraph
// separators, and unpaired surrogates. With `lineBreaks`, newline, tab and carriage return pass.
// Empty text passes, so callers that need some text check for that themselves.
bool SyncFile::isCleanText(const QString &text, bool lineBreaks)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (lineBreaks && (u == u'\n' || u == u'\t' || u == u'\r'))
            continue;
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            return false;
    }
    return text.isValidUtf16();
}

// Exactly 32 lowercase hex digits. Uppercase is refused, so an id has one spelling and can be
// compared as plain text.
bool SyncFile::isDeviceId(const QString &text)
{
    if (text.size() != 32)
        return false;
    return std::all_of(
        text.cbegin(), text.cend(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// Writes the state as it stands, without running Checks. Array and map lengths are given up front
// because the reader refuses containers of unknown length.
QByteArray SyncFile::encode(const SyncState &state)
{
    QByteArray out;
    Writer w(&out);
    QCborStreamWriter &cbor = w.cbor();
    // The number of pairs written below; adding or dropping a key means changing it too.
    cbor.startMap(11);
    cbor.append(QLatin1StringView("format"));
    cbor.append(formatName);
    cbor.append(QLatin1StringView("version"));
    cbor.append(quint64(formatVersion));
    cbor.append(QLatin1StringView("device"));
    cbor.append(state.device);
    cbor.append(QLatin1StringView("name"));
    cbor.append(state.deviceName);
    // Has to come before the clock, which holds the first stamp.
    w.devices(state);
    cbor.append(QLatin1StringView("clock"));
    cbor.startArray(3);
    w.stamp(state.clock);
    cbor.endArray();

    cbor.append(QLatin1StringView("entries"));
    cbor.startArray(quint64(state.entries.size()));
    for (const SyncState::Entry &e : state.entries) {
        cbor.startArray(10);
        cbor.append(e.day);
        cbor.append(e.name);
        w.stamp(e.stamp);
        w.stamp(e.born);
        cbor.append(e.removed);
        cbor.append(e.archive);
        cbor.endArray();
    }
    cbor.endArray();

    cbor.append(QLatin1StringView("weights"));
    cbor.startArray(quint64(state.weights.size()));
    for (const SyncState::Weight &x : state.weights) {
        cbor.startArray(5);
        cbor.append(x.day);
        w.stamp(x.stamp);
        // Null stands for no weight, which keeps it distinct from a weight of 0.
        if (x.weight)
            cbor.append(*x.weight);
        else
            cbor.appendNull();
        cbor.endArray();
    }
    cbor.endArray();

    cbor.append(QLatin1StringView("notes"));
    cbor.startArray(quint64(state.notes.size()));
    for (const SyncState::Note &n : state.notes) {
        cbor.startArray(5);
        cbor.append(n.day);
        w.stamp(n.stamp);
        cbor.append(n.note);
        cbor.endArray();
    }
    cbor.endArray();

    cbor.append(QLatin1StringView("foods"));
    cbor.startArray(quint64(state.foods.size()));
    for (const SyncState::Food &f : state.foods) {
        cbor.startArray(8);
        cbor.append(f.name);
        w.stamp(f.stamp);
        cbor.append(f.xml);
        if (f.recipe)
            cbor.append(*f.recipe);
        else
            cbor.appendNull();
        cbor.append(f.hidden);
        cbor.append(f.removed);
        cbor.endArray();
    }
    cbor.endArray();

    cbor.append(QLatin1StringView("settings"));
    cbor.startArray(quint64(state.settings.size()));
    for (const SyncState::Setting &s : state.settings) {
        cbor.startArray(5);
        cbor.append(s.key);
        w.stamp(s.stamp);
        cbor.append(s.value);
        cbor.endArray();
    }
    cbor.endArray();
    cbor.endMap();
    return out;
}

// Gives the state only when the whole document was read. `why` may be null; otherwise it is set on
// failure alone, to a clause that fits into a longer sentence.
std::optional<SyncState> SyncFile::decode(const QByteArray &bytes, QString *why)
{
    SyncState state;
    quint64 version = 0;
    switch (read(bytes, state, &version)) {
    case Outcome::Read:
        return state;
    case Outcome::Newer:
        if (why)
            *why = tr("it was written by a newer version of Nutrient Diary (format %1)").arg(version);
        return std::nullopt;
    case Outcome::Unreadable:
        break;
    }
    if (why)
        *why = tr("it is damaged, cut short or holds what a diary does not take");
    return std::nullopt;
}
