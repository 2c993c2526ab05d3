// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/FoodReader.h"

#include "model/food/Bundle.h"
#include "model/base/FloatValue.h"
#include "model/food/Food.h"
#include "model/base/Format.h"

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

// An attribute's number, read from its UTF-8 bytes; no attribute reads as an empty text.
float attributeFloatValue(const char *text)
{
    return floatValue(text ? std::string_view(text) : std::string_view());
}

FoodReader::FileStamp stampOfStatus(const struct stat &status)
{
    return { true, qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
        quint64(status.st_ino) };
}

// The whole of a regular file, in one open, one fstat and as few reads as its size allows. A path that is null, names
// no file or names anything but a regular file (a folder, a FIFO) reads as no file; a read error ends the bytes. A
// file over the limit is refused unread, and one that grows past it while read is refused as well.
bool readWholeFile(const QString &path, QByteArray &bytes, QString &error, FoodReader::FileStamp &stamp)
{
    if (path.isNull()) {
        error = QStringLiteral("the food has no data file");
        return false;
    }
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below anyway.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int openError = errno;
        stamp = FoodReader::stampOf(path);
        error = QString::fromLocal8Bit(std::strerror(openError));
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("not a regular file");
        ::close(fd);
        return false;
    }
    stamp = stampOfStatus(status);
    if (status.st_size > FoodReader::maxFileSize) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(FoodReader::maxFileSize);
        ::close(fd);
        return false;
    }
    // One byte more than the size, so that the usual single read also sees the end of the file.
    qsizetype capacity = qsizetype(std::clamp<off_t>(status.st_size, 0, FoodReader::maxFileSize)) + 1;
    bytes.resize(capacity);
    qsizetype length = 0;
    for (;;) {
        if (length == capacity) {
            if (length > FoodReader::maxFileSize) {
                error = QStringLiteral("the file is larger than %1 bytes").arg(FoodReader::maxFileSize);
                ::close(fd);
                return false;
            }
            capacity = std::min<qsizetype>(capacity * 2, FoodReader::maxFileSize + 1);
            bytes.resize(capacity);
        }
        const ssize_t got = ::read(fd, bytes.data() + length, size_t(capacity - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += got;
        // All the bytes that fstat counted, in fewer than were asked for: the end of the file, without the read
        // that would say so (a file of 10,000 entries' foods is read 10,000 times).
        if (length == qsizetype(status.st_size) && length < capacity)
            break;
    }
    ::close(fd);
    bytes.truncate(length);
    return true;
}

} // namespace

FoodReader::FoodReader(FoodData &data)
    : m_data(data)
{
}

FoodReader::FileStamp FoodReader::stampOf(const QString &path)
{
    struct stat status;
    if (path.isNull() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return stampOfStatus(status);
}

bool FoodReader::read(const QString &path)
{
    m_error.clear();
    m_stamp = {};
    m_noFile = false;
    QByteArray content;
    if (!readWholeFile(path, content, m_error, m_stamp)) {
        m_noFile = !m_stamp.exists;
        return false;
    }
    return parse(content);
}

bool FoodReader::readBytes(const QByteArray &content)
{
    m_error.clear();
    m_stamp = {};
    m_noFile = false;
    if (content.size() > maxFileSize) {
        m_error = QStringLiteral("the data is larger than %1 bytes").arg(maxFileSize);
        return false;
    }
    return parse(content);
}

bool FoodReader::readFood(const Bundle &bundle, const QString &name)
{
    m_own = false;
    if (read(bundle.resourcePath(name, QStringLiteral("xml"), QStringLiteral("Database.xml"))))
        return true;
    if (!m_noFile)
        return false;
    const QByteArray own = bundle.ownFoodXml(name);
    if (own.isNull())
        return false;
    // The stamp stays that of the missing catalogue file, which is what a later look decides on.
    const FileStamp missing = m_stamp;
    const bool read = readBytes(own);
    m_stamp = missing;
    m_own = read;
    return read;
}

bool FoodReader::parse(const QByteArray &content)
{
    m_sawElement = false;
    m_measures = 0;

    // expat parses these files in half the time of QXmlStreamReader. No namespace processing: names are compared
    // as written. Its protection against entity amplification stays at its default, and no external entity or DTD
    // is ever loaded (no external entity handler is set).
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        m_error = QStringLiteral("out of memory");
        return false;
    }
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetUserData(parser, this);
    XML_SetStartElementHandler(parser, &FoodReader::startElement);
    m_parser = parser;
    const bool wellFormed = XML_Parse(parser, content.constData(), int(content.size()), XML_TRUE) == XML_STATUS_OK;
    m_parser = nullptr;
    if (m_measures > maxMeasures) {
        m_error = QStringLiteral("more than %1 measures").arg(maxMeasures);
    } else if (!wellFormed) {
        m_error = QStringLiteral("%1 at line %2, column %3")
                      .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))))
                      .arg(XML_GetCurrentLineNumber(parser))
                      .arg(XML_GetCurrentColumnNumber(parser) + 1);
    } else if (!m_sawElement) {
        m_error = QStringLiteral("no element");
    }
    XML_ParserFree(parser);
    return wellFormed && m_sawElement && m_measures <= maxMeasures;
}

void FoodReader::startElement(void *userData, const char *elementName, const char **attributes)
{
    auto *reader = static_cast<FoodReader *>(userData);
    reader->m_sawElement = true;
    if (std::strcmp(elementName, "measure") == 0) {
        if (++reader->m_measures > maxMeasures) {
            XML_StopParser(static_cast<XML_Parser>(reader->m_parser), XML_FALSE);
            return;
        }
        const char *grams = attributeValue(attributes, "grams");
        const char *amount = attributeValue(attributes, "amount");
        const char *name = attributeValue(attributes, "name");
        const float value = attributeFloatValue(amount);
        const QString unitName = name ? QString::fromUtf8(name) : QString();
        // Only a part measure reads otherwise than its label; most are whole and need no second text.
        const bool whole = !std::isfinite(value) || value == std::trunc(value);
        reader->m_data.setUnitWeight(measureLabel(value, unitName), attributeFloatValue(grams),
            whole ? QString() : formatMeasureAmount(double(value)) + u' ' + unitName);
        return;
    }
    if (std::strcmp(elementName, "nutrient") == 0) {
        const char *name = attributeValue(attributes, "name");
        if (!name)
            return;
        const char *amount = attributeValue(attributes, "amount");
        if (amount)
            reader->m_data.setNutrient(name, amount);
        else
            reader->m_data.removeNutrient(name);
    }
}
