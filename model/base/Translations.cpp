// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Translations {
namespace {

const QString english = QStringLiteral("en");

// The translators installed now, owned here: the application only holds pointers to them.
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void load(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

// "de_DE.UTF-8@euro" without its code set and modifier: "de_DE".
QString withoutCodeset(const QString &entry)
{
    const qsizetype end = entry.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? entry : entry.left(end);
}

} // namespace

QStringList available()
{
    return { english, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es") };
}

QStringList requested()
{
    QString locale;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == u"C" || locale.startsWith(u"C.") || locale == u"POSIX")
        return {};
    QStringList list;
    for (const QString &entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        list.append(entry);
    list.append(locale);
    return list;
}

QString chosen(const QStringList &requested)
{
    const QStringList have = available();
    for (const QString &entry : requested) {
        const QString name = withoutCodeset(entry);
        // "de_AT" is read in German, "pt_BR" in no language the program has.
        const QString language = name.section(u'_', 0, 0).toLower();
        if (have.contains(language))
            return language;
    }
    return english;
}

QString install(const QString &language)
{
    for (const std::unique_ptr<QTranslator> &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    const QString folder = QStringLiteral(":/i18n");
    // The last installed is asked first: the language's own texts, then English's plural forms for what it lacks.
    load(QStringLiteral("nutrient-diary_") + english, folder);
    if (language != english) {
        load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        load(QStringLiteral("nutrient-diary_") + language, folder);
    }
    return language;
}

QString install()
{
    return install(chosen(requested()));
}

} // namespace Translations
