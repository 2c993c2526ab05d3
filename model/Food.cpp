// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Food.h"

#include "model/FloatValue.h"

#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QFile>
#include <expat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A double that a float can hold without undefined behaviour in the cast; anything else counts as no amount.
float toFloatOrZero(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return static_cast<float>(value);
}

qint32 toIndex(const QCborValue &value)
{
    if (value.isInteger()) {
        const qint64 i = value.toInteger();
        return qint32(std::clamp<qint64>(i, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d > -2147483649.0 && d < 2147483648.0)
            return static_cast<qint32>(d);
    }
    return 0;
}

// "%.0f" as C prints it: an exact half goes to the even neighbour, and large values keep all their digits.
// QString::asprintf rounds halves away from zero, so the C library does the formatting.
QString measureLabel(float amount, QStringView name)
{
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, "%.0f ", double(amount));
    QString label = QString::fromLatin1(digits, qBound(0, length, int(sizeof digits) - 1));
    label += name;
    return label;
}

// The value of an attribute as expat hands them: name and value pairs ending in a null name.
const char *attributeValue(const char **attributes, const char *name)
{
    for (; *attributes; attributes += 2) {
        if (std::strcmp(*attributes, name) == 0)
            return attributes[1];
    }
    return nullptr;
}

// Numbers in the data files are plain ASCII; anything else goes through the UTF-16 reading.
float asciiFloatValue(const char *text)
{
    if (!text)
        return floatValue(QStringView());
    char16_t buffer[64];
    qsizetype length = 0;
    for (; text[length] && length < qsizetype(std::size(buffer)); ++length) {
        if (uchar(text[length]) >= 0x80)
            return floatValue(QString::fromUtf8(text));
        buffer[length] = char16_t(uchar(text[length]));
    }
    if (text[length])
        return floatValue(QString::fromUtf8(text));
    return floatValue(QStringView(buffer, length));
}

// The whole of a regular file, in one open, one fstat and as few reads as its size allows. A path that is null, names
// no file or names anything but a regular file (a folder, a FIFO) reads as no file; a read error ends the bytes.
bool readWholeFile(const QString &path, QByteArray &bytes)
{
    if (path.isNull())
        return false;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below anyway.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    // One byte more than the size, so that the usual single read also sees the end of the file.
    qsizetype capacity = qsizetype(std::clamp<off_t>(status.st_size, 0, 1 << 30)) + 1;
    bytes.resize(capacity);
    qsizetype length = 0;
    for (;;) {
        if (length == capacity) {
            capacity *= 2;
            bytes.resize(capacity);
        }
        const ssize_t got = ::read(fd, bytes.data() + length, size_t(capacity - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += got;
    }
    ::close(fd);
    bytes.truncate(length);
    return true;
}

struct ReadState
{
    Food *food;
    bool sawElement;
};

} // namespace

Food::Food(const QString &name, const Bundle &bundle)
    : m_bundle(bundle)
    , m_name(name)
    , m_units { { QStringLiteral("g"), 1.0f } }
    , m_curunit(QStringLiteral("g"))
{
    m_unitIndex.insert(m_units.front().first, 0);
}

std::unique_ptr<Food> Food::initWithCoder(const QByteArray &archive, const Bundle &bundle)
{
    QCborStreamReader reader(archive);
    const QCborValue root = QCborValue::fromCbor(reader);
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != archive.size() || !root.isMap())
        return nullptr;
    const QCborMap map = root.toMap();

    const QCborValue name = map.value(QLatin1StringView("name"));
    if (!name.isString())
        return nullptr;
    auto food = std::make_unique<Food>(name.toString(), bundle);

    const QCborValue amount = map.value(QLatin1StringView("amount"));
    if (amount.isDouble())
        food->setCuramount(toFloatOrZero(amount.toDouble()));
    else if (amount.isInteger())
        food->setCuramount(toFloatOrZero(double(amount.toInteger())));
    else if (amount.isString())
        food->setCuramount(toFloatOrZero(double(floatValue(amount.toString()))));
    else
        food->setCuramount(0.0f);

    const QCborValue unit = map.value(QLatin1StringView("unit"));
    if (unit.isString()) {
        // An empty text decodes as a null string, which would read as no unit at all.
        const QString text = unit.toString();
        food->setCurunit(text.isNull() ? QStringLiteral("") : text);
    } else {
        food->setCurunit(QString());
    }

    food->setCurunitidx(toIndex(map.value(QLatin1StringView("unitidx"))));
    return food;
}

QByteArray Food::encodeWithCoder() const
{
    // QCborMap keeps its keys in insertion order, which is the order of the archive.
    QCborMap map;
    map.insert(QLatin1StringView("name"), m_name);
    map.insert(QLatin1StringView("amount"), double(m_curamount));
    map.insert(QLatin1StringView("unit"), m_curunit.isNull() ? QCborValue(nullptr) : QCborValue(m_curunit));
    map.insert(QLatin1StringView("unitidx"), qint64(m_curunitidx));
    // UseFloat writes the amount as a single-precision number; a double-to-float round trip is exact for it.
    return map.toCborValue().toCbor(QCborValue::UseFloat);
}

const float *Food::unitWeight(const QString &label) const
{
    const auto it = m_unitIndex.constFind(label);
    return it == m_unitIndex.cend() ? nullptr : &m_units.at(*it).second;
}

float Food::gramsAsRead() const
{
    if (m_curunit.isNull())
        return m_curamount;
    const float *weight = unitWeight(m_curunit);
    if (!weight)
        return 0.0f;
    return *weight * m_curamount;
}

float Food::getGrams()
{
    if (!m_hasReadXML)
        readXML();
    return gramsAsRead();
}

float Food::getAmountOfNutrient(const QString &nutrient)
{
    if (!m_hasReadXML)
        readXML();
    const auto it = m_nutrients.constFind(nutrient);
    if (it == m_nutrients.cend())
        return 0.0f;
    // The per-100-g quotient is rounded to a float before it is scaled by the grams.
    const float per100 = floatValue(*it) / 100.0f;
    const float grams = gramsAsRead();
    return per100 * grams;
}

QStringList Food::getUnitNames()
{
    if (!m_hasReadXML)
        readXML();
    QStringList labels;
    labels.reserve(m_units.size());
    for (const auto &unit : std::as_const(m_units))
        labels.append(unit.first);
    return labels;
}

void Food::setUnit(const QString &label, qint32 index, bool adapt)
{
    const float *newWeight = unitWeight(label);
    if (!newWeight)
        return;
    const float w1 = *newWeight;
    const float *oldWeight = m_curunit.isNull() ? nullptr : unitWeight(m_curunit);
    const float w0 = oldWeight ? *oldWeight : 1.0f;
    m_curunit = label;
    if (adapt) {
        const float product = m_curamount * w0;
        const float adapted = product / w1;
        // A unit of no weight (or a result that overflows) cannot hold the same grams; the amount then stays.
        if (w1 != 0.0f && std::isfinite(w1) && std::isfinite(adapted))
            m_curamount = adapted;
    }
    m_curunitidx = index;
}

bool Food::readXML()
{
    QByteArray content;
    if (!readWholeFile(m_bundle.resourcePath(m_name, QStringLiteral("xml"), QStringLiteral("Database.xml")), content)) {
        m_hasReadXML = false;
        return false;
    }

    // expat parses these files in half the time of QXmlStreamReader. No namespace processing: names are compared
    // as written. Its protection against entity amplification stays at its default, and no external entity or DTD
    // is ever loaded (no external entity handler is set).
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        m_hasReadXML = false;
        return false;
    }
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // A data file lists about 61 nutrients: one allocation instead of a rehash at every doubling.
    m_nutrients.reserve(m_nutrients.size() + 64);
    ReadState state { this, false };
    XML_SetUserData(parser, &state);
    XML_SetStartElementHandler(parser, &Food::startElement);
    const bool wellFormed = content.size() <= std::numeric_limits<int>::max()
        && XML_Parse(parser, content.constData(), int(content.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    m_hasReadXML = state.sawElement && wellFormed;
    return m_hasReadXML;
}

void Food::startElement(void *userData, const char *elementName, const char **attributes)
{
    auto *state = static_cast<ReadState *>(userData);
    state->sawElement = true;
    Food *food = state->food;
    if (std::strcmp(elementName, "measure") == 0) {
        const char *grams = attributeValue(attributes, "grams");
        const char *amount = attributeValue(attributes, "amount");
        const char *name = attributeValue(attributes, "name");
        food->addMeasure(asciiFloatValue(grams), asciiFloatValue(amount), name ? QString::fromUtf8(name) : QString());
        return;
    }
    if (std::strcmp(elementName, "nutrient") == 0) {
        const char *name = attributeValue(attributes, "name");
        if (!name)
            return;
        const char *amount = attributeValue(attributes, "amount");
        if (amount)
            food->m_nutrients.insert(QString::fromUtf8(name), QString::fromUtf8(amount));
        else
            food->m_nutrients.remove(QString::fromUtf8(name));
    }
}

void Food::addMeasure(float weight, float amount, const QString &name)
{
    QString label = measureLabel(amount, name);
    const auto it = m_unitIndex.constFind(label);
    if (it != m_unitIndex.cend()) {
        m_units[*it].second = weight;
    } else {
        m_unitIndex.insert(label, m_units.size());
        m_units.append({ std::move(label), weight });
    }
}
